// The balance report's figures, its table and its picture, from samples made by hand.
#include "app/pace_report.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

using app::PaceSample;

PaceSample sample(double seconds, std::int64_t stage, std::int64_t kills) {
    return {.game_seconds = seconds,
            .stage_level = stage,
            .hero_level = stage + 3,
            .kills = kills,
            .hero_deaths = 0,
            .coins = kills * 10,
            .moneys = {{"white", kills}, {"blue", 2}, {"purple", 3}, {"yellow", 4}},
            .gacha_money = 1,
            .hero_hit = 40,
            .hero_max_hp = 600,
            .enemy_health = 30.0 * static_cast<double>(stage)};
}

// A run of `hours` sampled every minute, one stage every 20 minutes, 40 kills a minute.
std::vector<PaceSample> run_of(double hours) {
    std::vector<PaceSample> samples;
    // Both ends are included, so half an hour gives 31 samples (0 to 1800 s) and ends at stage 2
    // with 1200 kills; nine hours give 541 and end at stage 28.
    for (double t = 0; t <= hours * 3600; t += 60)
        samples.push_back(sample(t, 1 + static_cast<std::int64_t>(t / 1200), static_cast<std::int64_t>(t / 60 * 40)));
    return samples;
}

// Counts matches that do not overlap. The part must not be empty, because the search moves on by
// its length and would otherwise stay where it is.
std::size_t count_of(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

TEST(PaceReport, KillsPerMinuteAreTheKillsOfTheIntervalOverItsLength) {
    // Rates use the difference from the sample before, scaled to a minute: index 2 gives 75 - 45 =
    // 30 over 60 s, and index 3 gives 15 kills in 30 s, again 30. The last two samples share a
    // time, so index 4 would divide by zero, and index 9 lies past the end; both must give 0.
    const std::vector<PaceSample> samples = {sample(0, 1, 0), sample(60, 1, 45), sample(120, 2, 75), sample(150, 2, 90),
                                             sample(150, 2, 90)};
    struct Case {
        std::size_t index;
        double expected;
    };
    // The first sample has no interval, the last one is short, and one of no length gives nothing.
    for (const Case c : {Case{0, 0}, Case{1, 45}, Case{2, 30}, Case{3, 30}, Case{4, 0}, Case{9, 0}})
        EXPECT_DOUBLE_EQ(app::kills_per_minute(samples, c.index), c.expected) << c.index;
}

// The text is compared whole, which pins the column order as well as the rounding: one decimal for
// the kill rate and the hero's hit, two for swings, none for health. The second row's rate is 57
// kills in one minute, its swings 60 / 40.
TEST(PaceReport, TheTableHasAHeaderAndOneLinePerSample) {
    std::ostringstream out;
    app::write_csv(out, {sample(0, 1, 0), sample(60, 2, 57)});
    EXPECT_EQ(out.str(),
              "game_seconds,stage_level,hero_level,kills,kills_per_minute,hero_deaths,coins,white,blue,purple,yellow,"
              "gacha_money,hero_hit,hero_max_hp,enemy_health,swings_per_enemy\n"
              "0,1,4,0,0.0,0,0,0,2,3,4,1,40.0,600,30,0.75\n"
              "60,2,5,57,57.0,0,570,57,2,3,4,1,40.0,600,60,1.50\n");
}

TEST(PaceReport, SwingsPerEnemyNeedBothFigures) {
    PaceSample s = sample(0, 3, 0);
    // Stage 3 gives an enemy health of 30 * 3 = 90, so 2.25 swings: the quotient is not rounded up
    // to whole swings.
    EXPECT_DOUBLE_EQ(app::swings_per_enemy(s), 90.0 / 40);
    s.hero_hit = 0;  // no hero yet
    EXPECT_EQ(app::swings_per_enemy(s), 0);
    // The sample is built afresh so that the hit is 40 again and only the missing enemy health can
    // cause the zero.
    s = sample(0, 3, 0);
    s.enemy_health = 0;  // an empty field
    EXPECT_EQ(app::swings_per_enemy(s), 0);
}

TEST(PaceReport, ThePictureDrawsEveryFigureAndTheTargetsItsTimeReaches) {
    struct Case {
        double hours;
        std::string axis;
        std::vector<std::string> targets_drawn;
        std::vector<std::string> targets_not_drawn;
    };
    // The short run must label its axis in minutes and leave out the later stage targets; the long
    // one switches to hours and shows them all. Targets depend on the time covered, not on the
    // stage reached: the nine-hour run ends at stage 28 and still shows 第 30 关.
    const std::vector<Case> cases = {
        {0.5, "游戏时间（分钟）", {"第 10 关", "Lv.15"}, {"第 20 关", "第 30 关"}},
        {9, "游戏时间（小时）", {"第 10 关", "第 20 关", "第 30 关", "Lv.15", "Lv.24", "Lv.29"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hours);
        const std::vector<PaceSample> samples = run_of(c.hours);
        std::ostringstream out;
        app::write_svg(out, samples);
        const std::string svg = out.str();
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u);
        EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
        // The angle brackets tie a match to the start or end of an element's text. Two titles have
        // no closing bracket, so more text may follow them.
        for (const char* title : {">关卡<", ">英雄等级<", ">每分钟击杀", ">击杀一个敌人要挥几下", ">金币<", ">货币<"})
            EXPECT_EQ(count_of(svg, title), 1u) << title;
        // Stage, level, kills, swings, coins, four currencies and the gacha stones: one line each, a point per
        // sample.
        EXPECT_EQ(count_of(svg, "<polyline"), 10u);
        const auto points = svg.find("points=\"");
        // Must stop the test here, since the offset arithmetic below would wrap round if nothing
        // was found.
        ASSERT_NE(points, std::string::npos);
        // The 8 skips the attribute's name, equals sign and opening quote, so the search finds the
        // closing quote. Each point is an x,y pair with one comma, which makes commas count
        // points.
        const std::string first_line = svg.substr(points, svg.find('"', points + 8) - points);
        EXPECT_EQ(count_of(first_line, ","), samples.size());
        EXPECT_NE(svg.find(c.axis), std::string::npos);
        for (const std::string& t : c.targets_drawn) EXPECT_NE(svg.find(">" + t + "<"), std::string::npos) << t;
        // The closing bracket also keeps 第 20 关 from matching the longer label 第 20 关起目标.
        for (const std::string& t : c.targets_not_drawn) EXPECT_EQ(svg.find(">" + t + "<"), std::string::npos) << t;
        // Both kill-rate aims are named once the run passes stage 20 (at 6 h 20 min here).
        EXPECT_EQ(svg.find(">第 20 关起目标<") != std::string::npos, c.hours > 6.4);
    }
}

TEST(PaceReport, FilesAreNamedFromThePathGiven) {
    struct Case {
        std::string path, svg, csv;
    };
    // Only a final .svg or .csv is replaced. Any other ending belongs to the name, so run.8h keeps
    // its .8h and gains the new extension.
    for (const Case& c : std::vector<Case>{{"docs/pace", "docs/pace.svg", "docs/pace.csv"},
                                           {"docs/pace.svg", "docs/pace.svg", "docs/pace.csv"},
                                           {"docs/pace.csv", "docs/pace.svg", "docs/pace.csv"},
                                           {"run.8h", "run.8h.svg", "run.8h.csv"}}) {
        const app::ReportFiles files = app::report_files(c.path);
        EXPECT_EQ(files.svg.string(), c.svg) << c.path;
        EXPECT_EQ(files.csv.string(), c.csv) << c.path;
    }
}

TEST(PaceReport, WritingBothFilesOrSayingWhichFailed) {
    test_support::TempDir dir;
    // A tenth of an hour is 360 s, so seven samples, and the table should have eight lines with
    // its header.
    const std::vector<PaceSample> samples = run_of(0.1);
    // An empty string means success; otherwise the text says which file failed.
    EXPECT_EQ(app::write_report((dir / "r").string(), samples), "");
    std::ifstream csv(dir / "r.csv");
    std::string line;
    std::size_t lines = 0;
    while (std::getline(csv, line)) ++lines;
    EXPECT_EQ(lines, samples.size() + 1);
    EXPECT_TRUE(std::filesystem::exists(dir / "r.svg"));

    // The directory in between was never created, so the picture cannot be opened and the error
    // has to name it.
    const std::string error = app::write_report((dir / "missing" / "r").string(), samples);
    EXPECT_NE(error.find("r.svg"), std::string::npos) << error;
}

}  // namespace
