// The published odds are the draw's: every prize of each offered pool once, its chance from the table weights,
// shown to two decimals adding up to 100 %, and a seeded run of draws lands on them.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

#include "engine/core/random.h"
#include "gacha_fixture.h"
#include "game/gacha/gacha_draw.h"

namespace {

using Type = game::Reward::REWARD_TYPE;

std::int64_t shown_total(const std::vector<game::OddsLine>& lines) {
    std::int64_t total = 0;
    for (const auto& line : lines) total += line.hundredths;
    return total;
}

TEST(GachaOdds, KnownWeightsArePublishedExactlyAndAddUpToAHundredPercent) {
    gacha_test::GachaFixture g;
    const auto pool = game::offered_pool(g.master(), 1003);
    ASSERT_NE(pool, nullptr);
    const auto lines = game::published_odds(g.master(), *pool);
    ASSERT_EQ(lines.size(), 2u);
    // Grouped by kind: experience books before coins.
    EXPECT_EQ(lines[0].kind, "经验书");
    EXPECT_EQ(lines[0].text, "普通经验书 ×2");
    EXPECT_DOUBLE_EQ(lines[0].chance, 0.75);
    EXPECT_EQ(game::percent_text(lines[0].hundredths), "75.00%");
    EXPECT_EQ(lines[1].kind, "金币");
    EXPECT_EQ(game::percent_text(lines[1].hundredths), "25.00%");
}

TEST(GachaOdds, TheStartingPoolHoldsTheBasePoolsPrizesAndTheOthersOnlyTheirOwn) {
    gacha_test::GachaFixture g;
    // The fixture's 1002 gives companion 8002; the base pool 1001 gives 500 coins (10) and companion 8001 (1).
    const auto start = game::published_odds(g.master(), *game::offered_pool(g.master(), game::START_POOL_ID));
    ASSERT_EQ(start.size(), 3u);
    EXPECT_EQ(start[0].text, "弓手（UR）");
    EXPECT_EQ(start[1].text, "剑士（SR）");
    EXPECT_EQ(start[2].text, "金币 ×500");
    EXPECT_EQ(shown_total(start), 10000);
    EXPECT_EQ(game::offered_pool(g.master(), 1004)->rewards().size(), 1u);
    EXPECT_EQ(game::offered_pool_ids(g.master()), (std::vector<std::int64_t>{1002, 1001, 1003, 1004}));
}

TEST(GachaOdds, ShownFiguresAddUpToAHundredPercentAndStayWithinAHundredthOfTheExactChance) {
    test_support::GameFixture f;  // the real tables
    for (const std::int64_t id : game::offered_pool_ids(*f.master)) {
        const auto lines = game::published_odds(*f.master, *game::offered_pool(*f.master, id));
        EXPECT_EQ(shown_total(lines), 10000) << id;
        double exact = 0;
        for (const auto& line : lines) {
            exact += line.chance;
            EXPECT_LT(std::fabs(static_cast<double>(line.hundredths) - line.chance * 10000), 1.0) << line.text;
        }
        EXPECT_NEAR(exact, 1.0, 1e-12) << id;
    }
}

// 100 000 seeded draws of each offered pool of the real tables land on the published chances. A prize of chance p
// is drawn n p times on average with a spread of sqrt(n p (1 - p)); five spreads miss a true chance once in about
// 1.7 million prizes, and a published chance off by a hundredth of a percent (10 draws in 100 000) or more on an
// entry of 1 % (spread about 31) would still pass, so the test also holds the chances to the weights exactly
// above. Roster empty: no companion turns into a memory.
TEST(GachaOdds, ASeededRunOfDrawsMatchesThePublishedOdds) {
    test_support::GameFixture f;
    engine::Random random(20240601);
    constexpr int N = 100'000;
    for (const std::int64_t id : game::offered_pool_ids(*f.master)) {
        const auto pool = game::offered_pool(*f.master, id);
        std::map<std::pair<Type, std::int64_t>, int> drawn;
        for (int i = 0; i < N; ++i) {
            const game::Draw draw = game::pick_draw(*f.master, *pool, random);
            ASSERT_NE(draw.reward, nullptr);
            ++drawn[{draw.reward->type, draw.reward->reward_value}];
        }
        int published = 0;
        for (const auto& line : game::published_odds(*f.master, *pool)) {
            const double mean = N * line.chance;
            const double spread = std::sqrt(N * line.chance * (1 - line.chance));
            const int seen = drawn[{line.type, line.value}];
            published += seen;
            EXPECT_NEAR(seen, mean, 5 * spread) << "pool " << id << ": " << line.text;
        }
        // Nothing was drawn that the page does not publish.
        EXPECT_EQ(published, N) << id;
    }
}

}  // namespace
