/*
 * Checks how a decoded payload text is turned into a reward. The first two bracketed fields that
 * stand directly next to each other are taken as type and amount, and text around them is ignored.
 * find_reward_fields does the search and hands back the fields as text, while read_gift_reward
 * gives the typed result or an error. A pair that is well formed but grants nothing is refused
 * with an extra mark, so callers can tell it from a malformed one.
 */
#include "game/gift_codes/gift_payload.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using TYPE = game::Reward::REWARD_TYPE;

// Later pairs are ignored: "[12][3][1][999]" gives type 12 and amount 3. Leading zeros do not
// change the base, so "[011][007]" is type 11 and amount 7.
TEST(GiftPayload, TheFirstPairNamesTheReward) {
    struct Case {
        // A std::string, because one payload begins with a NUL byte. Its length is passed
        // explicitly, one byte plus the seven of "[11][5]", as a plain C string would end at once.
        std::string payload;
        TYPE type;
        std::int64_t amount;
    };
    const Case cases[] = {
        {"[11][100]", TYPE::GACHA_MONEY, 100},
        {"新年快乐[1][50]恭喜发财", TYPE::COINS, 50},
        {"[12][3][1][999]", TYPE::GACHA_MONEY_PART, 3},
        {"[[11][7]]", TYPE::GACHA_MONEY, 7},   // the pair inside the extra brackets
        {"[11] [1][11][2]", TYPE::COINS, 11},  // "[11] " breaks the first; "[1][11]" is the first pair
        {"[011][007]", TYPE::GACHA_MONEY, 7},
        {"[23][1]", TYPE::AD, 1},
        {"[11][999999999999]", TYPE::GACHA_MONEY, game::MAX_GIFT_AMOUNT},
        {std::string("\0[11][5]", 8), TYPE::GACHA_MONEY, 5},
    };
    for (const Case& c : cases) {
        const game::GiftReward reward = game::read_gift_reward(c.payload);
        ASSERT_TRUE(reward.ok()) << c.payload << ": " << reward.error;
        EXPECT_EQ(reward.type, c.type) << c.payload;
        EXPECT_EQ(reward.amount, c.amount) << c.payload;
    }
}

TEST(GiftPayload, PayloadsWithoutAGrantableRewardAreRefused) {
    const char* payloads[] = {
        "",
        "11 100",
        "[11][1a0]",  // letters in the amount
        "[11][-5]",
        "[11][ 5]",
        "[11] [100]",
        "[][100]",
        "[11][]",
        "[11][100",
        "[11](100)",
        "[x1][100]",                      // a word, but no reward type number
        "[24][1]",                        // one past the last type
        "[99999999999999999999][1]",      // beyond 64 bits
        "[11][1000000000000]",            // beyond the largest amount
        "[11][99999999999999999999999]",  // beyond 64 bits
        "[\xE5\xA5\x96][1]",              // 奖: not a word character
    };
    for (const char* payload : payloads) {
        const game::GiftReward reward = game::read_gift_reward(payload);
        EXPECT_FALSE(reward.ok()) << payload;
    }
}

// The type is judged before the amount, so "[0][0]" is reported for its type. Zeros in front make
// no difference: "[000]" and "[0000]" both count as 0.
TEST(GiftPayload, PairsThatGiveNothingAreRefusedAsEmpty) {
    struct Case {
        const char* payload;
        const char* why;  // a word of the reason
    };
    const Case cases[] = {
        {"[0][100]", "奖励类型 0"}, {"[000][5]", "奖励类型 0"}, {"[11][0]", "数量为 0"},
        {"[11][0000]", "数量为 0"}, {"[0][0]", "奖励类型 0"},   {"新年快乐[1][0]", "数量为 0"},
    };
    for (const Case& c : cases) {
        const game::GiftReward reward = game::read_gift_reward(c.payload);
        EXPECT_FALSE(reward.ok()) << c.payload;
        // Set in addition to the error, so ok() is false here as well.
        EXPECT_TRUE(reward.empty) << c.payload;
        EXPECT_NE(reward.error.find(c.why), std::string::npos) << reward.error;
    }
    // Other refusals are not "empty": the panel tells them apart.
    for (const char* payload : {"[99][1]", "没有括号", "[11][1000000000000]"})
        EXPECT_FALSE(game::read_gift_reward(payload).empty) << payload;
}

// The sizes are large enough to show a search that recurses once per character or starts over too
// often. In the second case only the last of 100001 opening brackets begins the pair, so failed
// starts must not end the search.
TEST(GiftPayload, FieldsAreFoundInLongStrangeTexts) {
    struct Case {
        std::string payload;
        bool found;
    };
    const Case cases[] = {
        {std::string(100'000, '['), false},
        {std::string(100'000, '[') + "1][2]", true},
        {"[" + std::string(100'000, 'a') + "][", false},
        {"[1][" + std::string(100'000, '9'), false},
        {std::string(50'000, '[') + std::string(50'000, ']'), false},
    };
    for (const Case& c : cases) {
        const auto fields = game::find_reward_fields(c.payload);
        // Only the first 20 characters go into the failure message, as a payload can be 100000
        // long.
        EXPECT_EQ(fields.has_value(), c.found) << c.payload.substr(0, 20);
        if (fields) {
            EXPECT_EQ(fields->type, "1");
            EXPECT_EQ(fields->amount, "2");
        }
    }
}

}  // namespace
