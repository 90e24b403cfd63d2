// The balance report of a simulated run (--report): the run's figures sampled at a fixed interval of game time,
// written as a table (CSV) and as a picture (SVG) of stage, hero level, kills per minute, coins and currencies
// over game time, with the pace targets of the game drawn in (docs/balance.md).
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

namespace app {

inline constexpr double REPORT_INTERVAL_SECONDS = 60;

struct PaceSample {
    double game_seconds = 0;
    std::int64_t stage_level = 0;
    std::int64_t hero_level = 0;
    std::int64_t kills = 0;        // since the run began
    std::int64_t hero_deaths = 0;  // since the run began
    std::int64_t coins = 0;
    std::vector<std::pair<std::string, std::int64_t>> moneys{};  // the crafting currencies, in the game's order
    std::int64_t gacha_money = 0;                                // 神恩石
    double hero_hit = 0;      // the hero's average swing: the damage rule with its critical chance
    double hero_max_hp = 0;   // the hero's maximum health
    double enemy_health = 0;  // the average maximum health of the enemies on the field; 0 when there are none
};

// How many of the hero's average swings an average enemy on the field takes; 0 without a figure.
double swings_per_enemy(const PaceSample& sample);

// Where the pace should be, drawn into the picture: the stage (and the hero level the game's rules give then)
// reached inside a band of game time, and the kill rate before and from a stage.
struct StageTarget {
    std::int64_t stage;
    std::int64_t hero_level;
    double from_seconds;
    double to_seconds;
};
inline constexpr StageTarget STAGE_TARGETS[] = {
    {10, 15, 25 * 60.0, 35 * 60.0}, {20, 24, 2 * 3600.0, 3 * 3600.0}, {30, 29, 7 * 3600.0, 9 * 3600.0}};
inline constexpr double EARLY_KILLS_PER_MINUTE = 60;
inline constexpr double LATE_KILLS_PER_MINUTE = 30;
inline constexpr std::int64_t LATE_FROM_STAGE = 20;
// Enemies fall to one or two swings on the first stages.
inline constexpr double EARLY_SWINGS = 2;
inline constexpr std::int64_t EARLY_SWINGS_UNTIL_STAGE = 3;

// Kills per minute over the interval that ends with sample i; 0 for the first sample.
double kills_per_minute(const std::vector<PaceSample>& samples, std::size_t i);

// One header line, then one line per sample: game_seconds, stage_level, hero_level, kills, kills_per_minute,
// hero_deaths, coins, one column per currency, gacha_money, hero_hit, hero_max_hp, enemy_health, swings_per_enemy.
void write_csv(std::ostream& out, const std::vector<PaceSample>& samples);
void write_svg(std::ostream& out, const std::vector<PaceSample>& samples);

// --report PATH writes PATH.svg and PATH.csv; a PATH that already ends in .svg or .csv loses that ending first.
struct ReportFiles {
    std::filesystem::path svg;
    std::filesystem::path csv;
};
ReportFiles report_files(const std::string& path);
// Writes both files; empty on success, else what could not be written.
std::string write_report(const std::string& path, const std::vector<PaceSample>& samples);

}  // namespace app
