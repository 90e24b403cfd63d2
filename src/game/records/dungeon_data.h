// DungeonData: one dungeon of the dungeon table with the level the player has chosen, its ticket price and its
// reward at that level. Built per call by Master.get_dungeon_by_id; the dungeon page's row and info panel
// share one instance, and enter_dungeon hands it to the world. Nothing of it is saved.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/record.h"
#include "game/rewards/reward.h"

namespace game {

class DungeonData : public engine::RecordOf<DungeonData> {
public:
    std::int64_t id = 0;
    std::string name;
    std::int64_t enemy_id = 0;  // the boss, a dungeon-enemy row
    Reward::REWARD_TYPE reward_type = Reward::REWARD_TYPE::NONE;
    std::int64_t base_cost = 0;    // ticket per level step, negative: what entering adds to the coins
    std::int64_t base_reward = 0;  // reward amount per level step
    std::int64_t need_cost = 0;    // ticket of the current level, negative as base_cost
    std::int64_t reward_value = 0;
    std::int64_t max_level = 1;
    std::int64_t current_level = 1;
    std::string icon_path;
    std::int64_t wheather_id = 0;  // carried from the table; the world picks a random weather instead

    static const engine::ClassInfo& static_class_info();

    // Opening a dungeon: the level within [1, max_level], priced at twice the base per level.
    void set_level(std::int64_t level);
    // The arrow buttons: one level up or down within [1, max_level], priced at once the base per level.
    // At the end of the range nothing changes.
    void next_level();
    void previous_level();
    // Grants reward_value of reward_type, with the reward popup unless the caller shows the prize itself.
    void get_reward(bool show_popup = true) const;

private:
    void price_at(std::int64_t steps);
};

using DungeonDataPtr = std::shared_ptr<DungeonData>;

}  // namespace game
