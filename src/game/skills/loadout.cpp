/*
 * Answers questions about the hero's loadout by reading Master's current player on each call.
 */
#include "game/skills/loadout.h"

#include "engine/core/services.h"
#include "game/characters/player.h"
#include "game/global/master.h"

namespace game {

Player* loadout_hero() { return dynamic_cast<Player*>(engine::service<Master>().player.get()); }

bool is_skill_placed(std::int64_t id) {
    Player* hero = loadout_hero();
    // Without a hero nothing counts as placed.
    if (!hero) return false;
    if (hero->get_ability_container().is_in_container_by_id(id)) return true;
    for (const auto& [main, subs] : *hero->get_config_skills())
        if (const engine::ListPtr list = subs.as_list())
            for (const engine::Variant& sub : list->items)
                if (sub.to_int() == id) return true;
    return false;
}

}  // namespace game
