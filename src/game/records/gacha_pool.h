// GachaPool: one gacha of the gacha table: its name, cover picture and the weighted rewards it draws from.
// Built per call by Master.get_gacha_pool_by_id / get_base_gacha_pool; the gacha page holds the pools it shows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/record.h"
#include "engine/core/variant.h"
#include "game/rewards/reward.h"

namespace game {

class GachaPool : public engine::RecordOf<GachaPool> {
public:
    static constexpr const char* REWARD_LIST_TYPE = "Reward";

    std::string name;
    engine::ListPtr reward_list = engine::make_list({}, REWARD_LIST_TYPE);  // Reward records, in table order
    std::string cover_path;

    static const engine::ClassInfo& static_class_info();

    // The Reward records of reward_list, in order.
    std::vector<RewardPtr> rewards() const;
    void add_reward(RewardPtr reward);
};

using GachaPoolPtr = std::shared_ptr<GachaPool>;

}  // namespace game
