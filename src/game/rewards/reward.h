// Reward: every prize of the game (gacha pulls, dungeons, quests, check-in, online time, ads, shop, gift codes)
// as a type and an amount. A shared record: pools, quests and goods own theirs and save them with themselves.
// Granting applies the effect to Master's progress (or raises the event another part handles), shows the
// reward popup through EventBus and returns the text that names the prize.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/record.h"
#include "game/data/enums.h"

namespace game {

class Reward : public engine::RecordOf<Reward> {
public:
    // The tables' numbering, which Const::MONEY_TYPE shares.
    using REWARD_TYPE = Schema::RewardTypeReward;

    Reward() = default;
    Reward(REWARD_TYPE type, std::int64_t reward_value, double weight = 1.0)
        : type(type), reward_value(reward_value), weight(weight) {}

    REWARD_TYPE type = REWARD_TYPE::NONE;
    std::int64_t reward_value = 0;  // for FRIEND and MEMORY a companion id
    double weight = 1.0;            // the gacha's drawing weight

    static const engine::ClassInfo& static_class_info();

    // Applies the effect, shows the popup when asked, writes Master's memories to "master_memorys" and
    // returns the prize's text: the companion's name for FRIEND, else "<amount> <name text>".
    std::string get_reward(bool show_popup = true) const;
    // The name text of a type; for FRIEND the name of companion `value` (empty when the table lacks it).
    static std::string get_string(REWARD_TYPE type, std::int64_t value = 1);
    static std::string get_reward_icon_path(REWARD_TYPE type);

private:
    void apply_effect() const;
};

using RewardPtr = std::shared_ptr<Reward>;

}  // namespace game
