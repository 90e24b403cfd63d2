// The reward a gift code's payload names: the first "[type][amount]" pair in it, the type a word of letters,
// digits and underscores read as a reward type number, the amount decimal digits. Everything around the pair is
// ignored. Plain functions, linear in the payload; the codec is in gift_code.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/rewards/reward.h"

namespace game {

// Larger amounts are refused: added to a balance they could overflow it.
inline constexpr std::int64_t MAX_GIFT_AMOUNT = 999'999'999'999;

struct GiftRewardFields {
    std::string_view type;    // word characters, at least one
    std::string_view amount;  // decimal digits, at least one
};

// The first pair, or nothing when the payload holds none.
std::optional<GiftRewardFields> find_reward_fields(std::string_view payload);

struct GiftReward {
    Reward::REWARD_TYPE type = Reward::REWARD_TYPE::NONE;
    std::int64_t amount = 0;
    std::string error;   // empty when the payload names a reward; otherwise why not
    bool empty = false;  // refused because the pair gives nothing (type NONE or amount 0)
    bool ok() const { return error.empty(); }
};

// The reward of the first pair. Refused when there is no pair, when its type is not the number of a reward type
// or its amount exceeds MAX_GIFT_AMOUNT, and when it gives nothing: type 0 (NONE) or amount 0 would use a code up
// for nothing.
GiftReward read_gift_reward(std::string_view payload);

}  // namespace game
