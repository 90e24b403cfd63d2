/*
 * Keeps a dungeon's ticket price and reward in step with the chosen level. Each level change here
 * ends in price_at, which derives both figures from the base values, and get_reward pays what the
 * last pricing left.
 */
#include "game/records/dungeon_data.h"

#include <algorithm>

namespace game {

const engine::ClassInfo& DungeonData::static_class_info() {
    static const engine::ClassInfo info = [] {
        using D = DungeonData;
        engine::ClassInfo i("DungeonData");
        i.field("id", &D::id)
            .field("name", &D::name)
            .field("enemy_id", &D::enemy_id)
            .field("reward_type", &D::reward_type)
            .field("base_cost", &D::base_cost)
            .field("base_reward", &D::base_reward)
            .field("need_cost", &D::need_cost)
            .field("reward_value", &D::reward_value)
            .field("max_level", &D::max_level)
            .field("current_level", &D::current_level)
            .field("icon_path", &D::icon_path)
            .field("wheather_id", &D::wheather_id);
        return i;
    }();
    return info;
}

// Recomputes from the bases instead of adding to the old figures, so repeated calls do not pile
// up: base_cost -100 at 3 steps gives -300.
void DungeonData::price_at(std::int64_t steps) {
    need_cost = base_cost * steps;
    reward_value = base_reward * steps;
}

void DungeonData::set_level(std::int64_t level) {
    // Also never below 1: a level 0 would make the ticket free.
    current_level = std::max<std::int64_t>(std::min(level, max_level), 1);
    // A requested level 15 with max_level 10 is stored as 10 and priced at 20 steps.
    price_at(current_level * 2);
}

void DungeonData::next_level() {
    if (current_level >= max_level) return;
    ++current_level;
    price_at(current_level);
}

void DungeonData::previous_level() {
    if (current_level <= 1) return;
    --current_level;
    price_at(current_level);
}

// Nothing in the record marks the reward as paid, so the caller decides how often it is granted.
void DungeonData::get_reward(bool show_popup) const { Reward(reward_type, reward_value).get_reward(show_popup); }

}  // namespace game
