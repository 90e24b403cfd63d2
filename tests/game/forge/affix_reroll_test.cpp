/*
 * Checks game::reroll_affixes and the two forge bonuses. Rows go in as pairs of current affix and
 * lock flag, next to a bonus, a random source and a callback that makes a new affix. The result
 * has one slot per row: the old pointer when locked, otherwise null or whatever the callback made.
 * Seeds are fixed, so each run draws the same stream.
 */
#include "game/forge/affix_reroll.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Each call makes a separate object, so comparing two of these pointers tests identity and not
// equal offsets.
game::AffixItemPtr affix(double offset) {
    auto a = std::make_shared<game::AffixItem>();
    a->offset = offset;
    return a;
}

TEST(AffixReroll, LockedRowsKeepTheirAffixAndDrawNothing) {
    const std::vector<game::AffixRowRoll> rows{{affix(1), true}, {affix(2), true}, {affix(3), true}};
    engine::Random random(3);
    int rolled = 0;
    const auto result = game::reroll_affixes(rows, 4.0, random, [&](double b) {
        ++rolled;
        return affix(b);
    });
    ASSERT_EQ(result.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(result[i], rows[i].current);
    EXPECT_EQ(rolled, 0);
    // The random stream is untouched: a lock costs no draw the next forge would miss.
    engine::Random fresh(3);
    EXPECT_EQ(random.int_range(0, 1'000'000), fresh.int_range(0, 1'000'000));
}

TEST(AffixReroll, AnUnlockedRowIsDroppedHalfTheTimeAndElseRerolledWithTheBonus) {
    std::vector<game::AffixRowRoll> rows;
    for (int i = 0; i < 4000; ++i) rows.push_back({affix(0), false});
    rows[7].locked = true;
    engine::Random random(11);
    // The callback adds 100 to the bonus it is handed, so a rerolled row reads 100 + 5 = 105 and
    // cannot be mistaken for an old affix with offset 0.
    const auto result = game::reroll_affixes(rows, 5.0, random, [](double b) { return affix(100 + b); });
    int dropped = 0;
    for (std::size_t i = 0; i < result.size(); ++i) {
        if (i == 7) {
            EXPECT_EQ(result[i], rows[i].current);
            continue;
        }
        if (!result[i]) {
            ++dropped;
            continue;
        }
        EXPECT_NE(result[i], rows[i].current);
        EXPECT_DOUBLE_EQ(result[i]->offset, 105.0);
    }
    // 3999 fair coins: 0.5 ± 0.03 is more than three standard deviations (0.008) wide.
    EXPECT_NEAR(dropped / 3999.0, 0.5, 0.03);
}

TEST(AffixReroll, PrefixesGetAFifthOfTheForgeCountSuffixesAllOfIt) {
    EXPECT_DOUBLE_EQ(game::prefix_bonus(0), 0.0);
    EXPECT_DOUBLE_EQ(game::prefix_bonus(5), 1.0);
    // The fifth is not rounded down: 7 / 5 gives 1.4, not 1.
    EXPECT_DOUBLE_EQ(game::prefix_bonus(7), 1.4);
    EXPECT_DOUBLE_EQ(game::suffix_bonus(5), 5.0);
    EXPECT_DOUBLE_EQ(game::suffix_bonus(7), 7.0);
}

}  // namespace
