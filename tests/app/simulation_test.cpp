// Headless play from the command line: a fresh hero fights for a while, the slot is saved and loads back.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/save/slot_database.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

namespace {

using test_support::run_game;
using test_support::summary_of;

std::string sim_args(const test_support::TempDir& saves, const std::string& mode, double seconds, int seed = 7) {
    return mode + " --slot 2 --sim-seconds " + std::to_string(seconds) + " --seed " + std::to_string(seed) +
           " --save-dir " + saves.path().string();
}

// Changes the stored values of a slot file in place, as a damaged or hand-edited save would hold them.
void edit_slot(const std::filesystem::path& file,
               const std::function<void(const std::string&, nlohmann::json&)>& edit) {
    engine::SlotRead read = engine::read_slot(file);
    ASSERT_EQ(read.status, engine::SlotStatus::OK) << read.error;
    for (auto& [key, text] : read.entries) {
        nlohmann::json value = nlohmann::json::parse(text);
        edit(key, value);
        text = value.dump();
    }
    ASSERT_TRUE(engine::write_slot(file, read.entries).ok);
}

bool is_hero_record(const std::string& key) { return key == "player_compute_data" || key == "player_output_data"; }

// A quarter of an hour: the sanitizer build the tests use plays some 15 game seconds per wall second, so a whole
// hour (which a release build plays in seconds, see docs/ARCHITECTURE.md) would take most of the suite's time.
constexpr double LONG_RUN_SECONDS = 900;

TEST(Simulation, ALongRunGrowsTheHeroAndTheSlotLoadsBack) {
    test_support::TempDir saves;
    const auto errors = (saves / "errors.txt").string();
    const auto first = run_game(sim_args(saves, "--new-game 测试者", LONG_RUN_SECONDS), errors);
    ASSERT_EQ(first.status, 0) << first.output;
    const nlohmann::json run = summary_of(first.output);
    ASSERT_TRUE(run.is_object()) << first.output;
    EXPECT_GT(run["stage_level"].get<int>(), 1) << run;
    EXPECT_GT(run["hero_level"].get<int>(), 1) << run;
    EXPECT_GT(run["kills"].get<int>(), 100) << run;
    EXPECT_GT(run["items_picked_up"].get<int>(), 0) << run;
    EXPECT_NEAR(run["game_seconds"].get<double>(), LONG_RUN_SECONDS, 0.1);
    EXPECT_TRUE(run["saved"].get<bool>());
    for (const char* key :
         {"coins", "moneys", "potions", "items_by_quality", "companions_on_field", "hero_deaths", "wall_seconds"})
        EXPECT_TRUE(run.contains(key)) << key;

    // Continuing loads the saved hero: nothing of the run is lost.
    const auto again = run_game(sim_args(saves, "--continue", 5), errors);
    ASSERT_EQ(again.status, 0) << again.output;
    const nlohmann::json resumed = summary_of(again.output);
    EXPECT_GE(resumed["stage_level"].get<int>(), run["stage_level"].get<int>()) << resumed;
    EXPECT_GE(resumed["hero_level"].get<int>(), run["hero_level"].get<int>()) << resumed;
}

TEST(Simulation, EqualSeedsGiveEqualSummaries) {
    nlohmann::json runs[2];
    for (auto& run : runs) {
        test_support::TempDir saves;
        const auto result = run_game(sim_args(saves, "--new-game 种子", 120, 42), (saves / "errors.txt").string());
        ASSERT_EQ(result.status, 0) << result.output;
        run = summary_of(result.output);
        run.erase("wall_seconds");
    }
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_GT(runs[0]["kills"].get<int>(), 0) << runs[0];
}

TEST(Simulation, AReportSamplesTheRunEveryMinuteAndLeavesTheRunAsItIs) {
    nlohmann::json runs[2];
    test_support::TempDir reports;
    for (const bool report : {false, true}) {
        test_support::TempDir saves;
        const std::string extra = report ? " --report " + (reports / "pace.svg").string() : "";
        const auto result = run_game(sim_args(saves, "--new-game 报告", 150, 42) + extra, (saves / "e.txt").string());
        ASSERT_EQ(result.status, 0) << result.output;
        runs[report] = summary_of(result.output);
        runs[report].erase("wall_seconds");
    }
    // Sampling draws nothing and changes nothing: the run is the one without a report.
    EXPECT_EQ(runs[0], runs[1]);

    std::ifstream csv(reports / "pace.csv");
    std::string line;
    std::vector<std::vector<std::string>> rows;
    while (std::getline(csv, line)) {
        std::vector<std::string> cells;
        std::stringstream cut(line);
        for (std::string cell; std::getline(cut, cell, ',');) cells.push_back(cell);
        rows.push_back(cells);
    }
    ASSERT_EQ(rows.size(), 5u) << "a header and the samples at 0, 60, 120 and 150 s";
    EXPECT_EQ(rows[0][0], "game_seconds");
    EXPECT_EQ(rows[0][3], "kills");
    const char* times[] = {"0", "60", "120", "150"};
    for (std::size_t i = 1; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), rows[0].size()) << i;
        EXPECT_EQ(rows[i][0], times[i - 1]);
        if (i > 1) {
            EXPECT_GE(std::stoi(rows[i][3]), std::stoi(rows[i - 1][3]));
        }
    }
    EXPECT_EQ(std::stoi(rows.back()[1]), runs[1]["stage_level"].get<int>());
    EXPECT_EQ(std::stoi(rows.back()[3]), runs[1]["kills"].get<int>());
    EXPECT_EQ(test_support::read_bytes(reports / "pace.svg").rfind("<svg", 0), 0u);
}

TEST(Simulation, AStoredAttackIntervalNearZeroStillPlaysABoundedRun) {
    for (const double atk_speed : {1e-9, 1e-300}) {
        SCOPED_TRACE(atk_speed);
        test_support::TempDir saves;
        const auto errors = (saves / "errors.txt").string();
        ASSERT_EQ(run_game(sim_args(saves, "--new-game 快手", 1), errors).status, 0);
        edit_slot(saves / "slot2.db", [&](const std::string& key, nlohmann::json& value) {
            if (is_hero_record(key)) value["atk_speed"] = atk_speed;
        });
        // Before the attack timer had a floor and a bound, this run ate gigabytes (1e-9) or never ended (1e-300).
        const auto run = run_game(sim_args(saves, "--continue", 5), errors);
        ASSERT_EQ(run.status, 0) << run.output << test_support::read_bytes(errors);
        const nlohmann::json summary = summary_of(run.output);
        ASSERT_TRUE(summary.is_object()) << run.output;
        EXPECT_NEAR(summary["game_seconds"].get<double>(), 5, 0.1);
        EXPECT_TRUE(summary["saved"].get<bool>());
    }
}

TEST(Simulation, ARunOfNoSecondsWritesTheSlotAndReportsItsValues) {
    test_support::TempDir saves;
    const auto errors = (saves / "errors.txt").string();
    const auto made = run_game(sim_args(saves, "--new-game 零秒", 0), errors);
    ASSERT_EQ(made.status, 0) << made.output;
    const nlohmann::json fresh = summary_of(made.output);
    EXPECT_TRUE(fresh["saved"].get<bool>()) << fresh;
    EXPECT_EQ(fresh["game_seconds"].get<double>(), 0.0);
    ASSERT_TRUE(std::filesystem::exists(saves / "slot2.db")) << "\"saved\" said so, but nothing was written";
    EXPECT_EQ(fresh["hero_level"].get<int>(), 1) << fresh;

    edit_slot(saves / "slot2.db", [](const std::string& key, nlohmann::json& value) {
        if (key == "current_level") value = 7;
        if (is_hero_record(key)) value["level"] = 30;
    });
    const auto continued = run_game(sim_args(saves, "--continue", 0), errors);
    ASSERT_EQ(continued.status, 0) << continued.output;
    const nlohmann::json summary = summary_of(continued.output);
    EXPECT_EQ(summary["stage_level"].get<int>(), 7) << summary;
    // The reward for the time away may add a level; what counts is that the slot's hero is reported.
    EXPECT_GE(summary["hero_level"].get<int>(), 30) << summary;
    EXPECT_TRUE(summary["saved"].get<bool>());
    engine::SlotRead saved = engine::read_slot(saves / "slot2.db");
    for (const auto& [key, text] : saved.entries) {
        if (key == "player_output_data") {
            EXPECT_EQ(nlohmann::json::parse(text)["level"].get<int>(), summary["hero_level"].get<int>());
        }
    }
}

TEST(Simulation, SlotsThatCannotBeUsedThatWayAreRefusedUntouched) {
    test_support::TempDir saves;
    const auto empty = run_game(sim_args(saves, "--continue", 1));
    EXPECT_EQ(empty.status, 2);
    EXPECT_NE(empty.output.find("没有存档"), std::string::npos) << empty.output;

    // A file without rows holds nothing to continue, as the slot panel offers it for a new hero.
    ASSERT_TRUE(engine::write_slot(saves / "slot2.db", {}));
    const auto no_rows = run_game(sim_args(saves, "--continue", 1));
    EXPECT_EQ(no_rows.status, 2);
    EXPECT_NE(no_rows.output.find("没有存档"), std::string::npos) << no_rows.output;

    ASSERT_EQ(run_game(sim_args(saves, "--new-game 甲", 1)).status, 0);
    const auto taken = run_game(sim_args(saves, "--new-game 乙", 1));
    EXPECT_EQ(taken.status, 2);
    EXPECT_NE(taken.output.find("已有存档"), std::string::npos) << taken.output;
}

}  // namespace
