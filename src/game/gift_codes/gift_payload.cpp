/*
 * Turns the text of a gift code into a reward or a reason for refusing it. read_gift_reward takes
 * the first well-formed pair from find_reward_fields, converts both slices with to_number and
 * checks them in turn; the first failing check sets the error and returns. The slices point into
 * the caller's payload, so they are valid only as long as that text is.
 */
#include "game/gift_codes/gift_payload.h"

#include <charconv>

#include "game/global/const.h"

namespace game {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_word(char c) { return is_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

// The end of the run of `accepts` characters from `from`.
template <class Accepts>
std::size_t run_end(std::string_view text, std::size_t from, Accepts accepts) {
    while (from < text.size() && accepts(text[from])) ++from;
    return from;
}

// The end check refuses a word such as "3x", which parses to 3 but stops early. A run of digits
// too long for 64 bits gives nothing too.
std::optional<std::int64_t> to_number(std::string_view digits) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

}  // namespace

// A failed candidate gives up only its own '[': in "[a][b][7]" the first try fails because "b" is
// no amount, and the search goes on at the second bracket and returns "b" and "7".
std::optional<GiftRewardFields> find_reward_fields(std::string_view payload) {
    // Each candidate stops at the first character that breaks it, and a word run ends at the next '[', so no
    // character is looked at more than a few times.
    for (std::size_t open = payload.find('['); open != std::string_view::npos; open = payload.find('[', open + 1)) {
        const std::size_t type_end = run_end(payload, open + 1, is_word);
        if (type_end == open + 1 || payload.substr(type_end, 2) != "][") continue;
        const std::size_t amount_begin = type_end + 2;
        const std::size_t amount_end = run_end(payload, amount_begin, is_digit);
        if (amount_end == amount_begin || amount_end >= payload.size() || payload[amount_end] != ']') continue;
        return GiftRewardFields{payload.substr(open + 1, type_end - open - 1),
                                payload.substr(amount_begin, amount_end - amount_begin)};
    }
    return std::nullopt;
}

GiftReward read_gift_reward(std::string_view payload) {
    GiftReward reward;
    const std::optional<GiftRewardFields> fields = find_reward_fields(payload);
    if (!fields) {
        reward.error = "内容中没有 [奖励类型][数量]";
        return reward;
    }
    const std::optional<std::int64_t> type_number = to_number(fields->type);
    const auto type = type_number ? Const::from_number<Reward::REWARD_TYPE>(*type_number) : std::nullopt;
    if (!type) {
        reward.error = "奖励类型 " + std::string(fields->type) + " 不存在";
        return reward;
    }
    const std::optional<std::int64_t> amount = to_number(fields->amount);
    // The amount holds digits only, so it cannot be negative and only the upper limit needs a
    // test.
    if (!amount || *amount > MAX_GIFT_AMOUNT) {
        reward.error = "数量 " + std::string(fields->amount) + " 过大（最多 " + std::to_string(MAX_GIFT_AMOUNT) + "）";
        return reward;
    }
    // Type and amount are stored only after this last check, so a refused reward keeps NONE and 0.
    if (*type == Reward::REWARD_TYPE::NONE || *amount == 0) {
        reward.empty = true;
        reward.error = *type == Reward::REWARD_TYPE::NONE ? "奖励类型 0 表示没有奖励" : "数量为 0，没有奖励";
        return reward;
    }
    reward.type = *type;
    reward.amount = *amount;
    return reward;
}

}  // namespace game
