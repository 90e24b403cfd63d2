// The pace of a new game, so that it cannot drift unnoticed: half an hour of idle play from a new hero (the
// simulated player wearing the better items, as a player would) reaches stage 10, at about one kill a second,
// with the hero rarely dead (docs/balance.md). Two seeds, each its own test, so they run side by side.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/run_game.h"
#include "support/temp_dir.h"

namespace {

constexpr double HALF_AN_HOUR = 1800;

using test_support::summary_of;

class Pace : public ::testing::TestWithParam<int> {};

TEST_P(Pace, HalfAnHourFromANewGameReachesStageTen) {
    test_support::TempDir saves;
    const auto run =
        test_support::run_game("--new-game 步调 --slot 1 --sim-seconds " + std::to_string(HALF_AN_HOUR) + " --seed " +
                                   std::to_string(GetParam()) + " --save-dir " + saves.path().string(),
                               (saves / "errors.txt").string());
    ASSERT_EQ(run.status, 0) << run.output;
    const nlohmann::json summary = summary_of(run.output);
    ASSERT_TRUE(summary.is_object()) << run.output;
    // Stage 10 at about half an hour: seeds 1 to 9 stand at stage 9 or 10 then, after 1 190 to 1 690 kills.
    EXPECT_GE(summary["stage_level"].get<int>(), 8) << summary;
    EXPECT_LE(summary["stage_level"].get<int>(), 12) << summary;
    // About one kill a second (somewhat less from stage 5, as the enemies grow faster than the hero's gear).
    EXPECT_GE(summary["kills"].get<int>(), 1000) << summary;
    EXPECT_LE(summary["kills"].get<int>(), 2200) << summary;
    EXPECT_LE(summary["hero_deaths"].get<int>(), 3) << summary;
}

INSTANTIATE_TEST_SUITE_P(Seeds, Pace, ::testing::Values(1, 2));

}  // namespace
