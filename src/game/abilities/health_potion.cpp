/*
 * Heals once on ready; without an output record nothing happens.
 */
#include "game/abilities/health_potion.h"

namespace game {

void HealthPotion::ready() {
    if (const CharacterDataPtr output = hero_output()) output->set_hp(output->hp() + output->max_hp() * HEAL_SHARE);
}

}  // namespace game
