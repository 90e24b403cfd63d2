/*
 * Builds two resistance buffs when the shield starts and keeps the pointers, so that the end can
 * remove exactly those two.
 */
#include "game/abilities/gold_shield.h"

#include <cmath>

#include "game/characters/player.h"
#include "game/global/builder.h"
#include "game/tessel/tessel_ability.h"
#include "game/tessel/tessel_buff_manager.h"

namespace game {

void GoldShield::ready() {
    Player* player = hero();
    TesselBuffManager* manager = player ? player->get_buff_manager() : nullptr;
    const CharacterDataPtr output = player ? player->get_output_data() : nullptr;
    if (!manager || !output) return;
    using TYPE = TesselConst::COMPUTE_TYPE;
    // Both values are read before either buff is added, so the shield does not build on itself. A
    // resistance of 50 gives a buff value of 3.
    buffs_ = {Builder::get_a_simple_buff("toxic_resistance", output->toxic_resistance() * SHARE, TYPE::MORE),
              Builder::get_a_simple_buff("physical_resistance", output->physical_resistance() * SHARE, TYPE::MORE)};
    if (ability_data && ability_data->running_time > 0) {
        for (const TesselBaseBuffPtr& buff : buffs_) {
            buff->infinite = false;
            // Rounded up to whole seconds so the buff does not run out before the skill: 7.2
            // becomes 8.
            buff->active_time = static_cast<std::int64_t>(std::ceil(ability_data->running_time));
        }
    }
    manager->add_buff_list(buffs_);
}

void GoldShield::undo_change() {
    Player* player = hero();
    if (TesselBuffManager* manager = player ? player->get_buff_manager() : nullptr) manager->remove_buff_list(buffs_);
    // Cleared even without a manager, so a repeated call has nothing left to remove.
    buffs_.clear();
}

}  // namespace game
