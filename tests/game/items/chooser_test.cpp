// Chooser: chances by weight without luck, the shift that luck gives towards the last entries, values
// coming back as entered, and picks that use nothing up.
#include "game/items/chooser.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <string>

#include "game/items/affix_item.h"

using game::Chooser;
using game::chooser_chances;

namespace {

// The size check has to be fatal, because the loop reads expected with the index of actual. It
// only leaves this helper, not the calling test. The small tolerance absorbs rounding in the
// divisions.
void expect_chances(const std::vector<double>& actual, const std::vector<double>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-12) << "entry " << i;
}

}  // namespace

// Only positive weights enter the sum: {2, 0, -1, 6} is divided by 8, giving 0.25 and 0.75, where
// counting the -1 would divide by 7. With a sum of zero the chances are all 0 instead of the
// result of a division by zero, and the list keeps its length.
TEST(ChooserChances, WithoutLuckEachChanceIsItsWeightOverTheSum) {
    const struct {
        const char* what;
        std::vector<double> weights;
        std::vector<double> chances;
    } cases[] = {
        {"item qualities", {0.5, 0.3, 0.2, 0.1, 0.1}, {0.5 / 1.2, 0.3 / 1.2, 0.2 / 1.2, 0.1 / 1.2, 0.1 / 1.2}},
        {"weights need not add up to one", {10, 1}, {10.0 / 11, 1.0 / 11}},
        {"zero and negative weights never come up", {2, 0, -1, 6}, {0.25, 0, 0, 0.75}},
        {"a single entry", {0.3}, {1}},
        {"nothing to draw", {0, 0}, {0, 0}},
        {"empty", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expect_chances(chooser_chances(c.weights, 0.0), c.chances);
    }
}

TEST(ChooserChances, LuckIsTheChanceOfASecondDrawKeepingTheLaterEntry) {
    const struct {
        double luck;
        std::vector<double> chances;  // of {1, 1}
    } cases[] = {
        {0.0, {0.5, 0.5}},        {0.5, {0.375, 0.625}},  // 0.5 x 0.5 + 0.5 x 0.25
        {0.99, {0.2525, 0.7475}},                         // the highest luck
        {2.0, {0.2525, 0.7475}},                          // taken as 0.99
        {-1.0, {0.5, 0.5}},                               // taken as 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.luck);
        expect_chances(chooser_chances({1, 1}, c.luck), c.chances);
    }
}

TEST(ChooserChances, MoreLuckMovesChanceFromTheFirstToTheLastEntryAndKeepsTheSum) {
    const std::vector<double> weights{0.5, 0.3, 0.2, 0.1, 0.1};
    std::vector<double> before = chooser_chances(weights, 0.0);
    for (double luck : {0.1, 0.3, 0.6, 0.99}) {
        SCOPED_TRACE(luck);
        const std::vector<double> now = chooser_chances(weights, luck);
        EXPECT_NEAR(std::accumulate(now.begin(), now.end(), 0.0), 1.0, 1e-12);
        EXPECT_LT(now.front(), before.front());
        EXPECT_GT(now.back(), before.back());
        // Each step is compared with the one before it, so the shift has to grow with every
        // increase in luck and not just differ from no luck.
        before = now;
    }
    // At the highest luck the best quality comes up almost twice as often as without luck.
    EXPECT_NEAR(chooser_chances(weights, 0.99).back(), 0.01 * (0.1 / 1.2) + 0.99 * (1 - (1.1 / 1.2) * (1.1 / 1.2)),
                1e-12);
}

TEST(ChooserPick, ValuesComeBackAsEnteredAndNeverOneWithoutWeight) {
    engine::Random random{7};
    auto rare = std::make_shared<game::AffixItem>();
    auto common = std::make_shared<game::AffixItem>();
    auto never = std::make_shared<game::AffixItem>();
    Chooser<std::shared_ptr<game::AffixItem>> chooser(random, {{rare, 1.0}, {common, 3.0}});
    chooser.add_item(never, 0.0);
    std::map<game::AffixItem*, int> seen;
    constexpr int PICKS = 12000;
    for (int i = 0; i < PICKS; ++i) {
        const auto picked = chooser.pick();
        ASSERT_TRUE(picked.has_value());
        ++seen[picked->get()];  // the very record entered
    }
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen.count(never.get()), 0u);
    // Weight 3 of 4 gives 0.75. Over 12000 picks the usual spread is about 0.004, so 0.02 leaves
    // ample room, and the fixed seed makes the run repeatable.
    EXPECT_NEAR(seen[common.get()] / double(PICKS), 0.75, 0.02);
    EXPECT_EQ(chooser.size(), 3u);  // nothing used up
}

TEST(ChooserPick, LuckyPicksFollowTheShiftedChances) {
    engine::Random random{21};
    const Chooser<std::string> chooser(random, {{"low", 1.0}, {"high", 1.0}});
    int high = 0;
    constexpr int PICKS = 12000;
    // The comparison adds 1 for a match and 0 otherwise; an empty pick would count as no match.
    for (int i = 0; i < PICKS; ++i) high += chooser.pick(0.99) == "high";
    EXPECT_NEAR(high / double(PICKS), 0.7475, 0.02);
}

TEST(ChooserPick, NothingComesFromAnEmptyOrWeightlessPicker) {
    engine::Random random;
    Chooser<int> empty(random);
    EXPECT_FALSE(empty.pick().has_value());
    // An entry without weight counts towards the size but cannot be drawn, not even by the second
    // draw that luck may give.
    empty.add_item(5, 0.0);
    EXPECT_FALSE(empty.pick(0.5).has_value());
    empty.add_item(6, 0.1);
    // With weights 0 and 0.1 the second entry has the whole chance, so each pick has to give 6. An
    // empty result would fail the comparison as well.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(empty.pick(), 6);
}
