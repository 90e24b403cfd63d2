// The lifetime figures of a seeded headless run: what the slot keeps is what the run counted, and a continued run
// adds to it.
#include <gtest/gtest.h>

#include "support/run_game.h"
#include "support/scripted_play.h"
#include "support/temp_dir.h"

namespace {

using test_support::run_game;
using test_support::summary_of;

TEST(StatisticsPlay, ASeededRunKeepsItsFiguresAndAContinuedRunAddsToThem) {
    test_support::TempDir saves;
    const std::string dir = " --save-dir " + saves.path().string();
    const auto first = run_game("--new-game 甲 --slot 1 --seed 7 --sim-seconds 60" + dir);
    ASSERT_EQ(first.status, 0) << first.output;
    const auto one = summary_of(first.output);
    ASSERT_TRUE(one.is_object()) << first.output;
    const test_support::SavedSlots slots(saves);
    // Reads the slot again at each call, so the same lambda gives the first run's figure here and
    // the running total after the second run.
    const auto kills = [&] { return slots.get("statistics_kills").to_int(); };
    EXPECT_EQ(kills(), one["kills"].get<std::int64_t>());
    EXPECT_GT(kills(), 0);
    EXPECT_EQ(slots.get("statistics_deaths").to_int(), one["hero_deaths"].get<std::int64_t>());
    EXPECT_EQ(slots.get("statistics_best_stage").to_int(), one["stage_level"].get<std::int64_t>());
    // Play time is a sum of fractions, so it is compared within a tolerance while the counts must
    // match exactly.
    EXPECT_NEAR(slots.get("statistics_play_seconds").to_real(), one["game_seconds"].get<double>(), 0.05);
    const double dealt = slots.get("statistics_damage_dealt").to_real();
    const double best = slots.get("statistics_best_hit").to_real();
    EXPECT_GT(best, 0);
    // The best hit is itself part of the damage dealt, so the sum can't be smaller.
    EXPECT_GE(dealt, best);

    const auto second = run_game("--continue --slot 1 --seed 8 --sim-seconds 30" + dir);
    ASSERT_EQ(second.status, 0) << second.output;
    const auto two = summary_of(second.output);
    // A summary counts its own run only, while the slot holds the total: 40 kills and then 20
    // would have to be stored as 60.
    EXPECT_EQ(kills(), one["kills"].get<std::int64_t>() + two["kills"].get<std::int64_t>());
    // Twice the tolerance used above, since the figures of two runs are added.
    EXPECT_NEAR(slots.get("statistics_play_seconds").to_real(),
                one["game_seconds"].get<double>() + two["game_seconds"].get<double>(), 0.1);
    EXPECT_GE(slots.get("statistics_damage_dealt").to_real(), dealt);
}

}  // namespace
