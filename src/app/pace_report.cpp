/*
 * Writes the samples of a run as a CSV table and as an SVG picture of panels stacked over a shared
 * time axis. write_report derives both file names and writes one after the other. For the picture,
 * panels_of describes what to show, as curves and targets, and Picture works out the scales and
 * draws it. The curves are functions that read the caller's sample vector by index, so that vector
 * must stay alive and unchanged until the drawing is done. Samples are expected in order of time,
 * the last one marking the end of the run.
 */
#include "app/pace_report.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <ostream>

#include "game/global/const.h"

namespace app {

// Counts the kills since the previous sample over the time between the two: from 30 kills to 42
// within 60 seconds is 12 per minute, and 6 kills within 30 seconds is 12 as well. The first
// sample has nothing before it and yields 0.
double kills_per_minute(const std::vector<PaceSample>& samples, std::size_t i) {
    if (i == 0 || i >= samples.size()) return 0;
    const double minutes = (samples[i].game_seconds - samples[i - 1].game_seconds) / 60;
    // Two samples at the same moment would otherwise divide by zero.
    if (minutes <= 0) return 0;
    return static_cast<double>(samples[i].kills - samples[i - 1].kills) / minutes;
}

// An enemy of 250 health against hits of 100 gives 2.5; the result is an average and not rounded
// up to whole swings. Without a hit to divide by it is 0.
double swings_per_enemy(const PaceSample& sample) {
    return sample.hero_hit > 0 ? sample.enemy_health / sample.hero_hit : 0;
}

void write_csv(std::ostream& out, const std::vector<PaceSample>& samples) {
    out << "game_seconds,stage_level,hero_level,kills,kills_per_minute,hero_deaths,coins";
    // The currency columns are named after the first sample alone, while each row writes its own
    // list. The columns line up only if all samples carry the same currencies in the same order.
    if (!samples.empty())
        for (const auto& [key, value] : samples.front().moneys) out << "," << key;
    out << ",gacha_money,hero_hit,hero_max_hp,enemy_health,swings_per_enemy\n";
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const PaceSample& s = samples[i];
        out << fmt::format("{:.0f},{},{},{},{:.1f},{},{}", s.game_seconds, s.stage_level, s.hero_level, s.kills,
                           kills_per_minute(samples, i), s.hero_deaths, s.coins);
        for (const auto& [key, value] : s.moneys) out << "," << value;
        out << fmt::format(",{},{:.1f},{:.0f},{:.0f},{:.2f}\n", s.gacha_money, s.hero_hit, s.hero_max_hp,
                           s.enemy_health, swings_per_enemy(s));
    }
}

namespace {

constexpr double WIDTH = 960;
// The plots are RIGHT - LEFT = 710 wide; the 80 on the left hold the numbers of the value axis.
constexpr double LEFT = 80;
constexpr double RIGHT = 790;  // the legend stands right of the plots
constexpr double TOP = 70;
constexpr double PANEL_HEIGHT = 170;
// Must fit what stands between two plots: the time numbers 16 below one, the axis title 32 below
// it, and the next panel's title 10 above its own plot.
constexpr double PANEL_GAP = 56;
constexpr const char* TARGET_COLOUR = "#c8a03c";

// A round step that divides `span` into at most `most` parts: 1, 2 or 5 times a power of ten.
double tick_step(double span, int most) {
    // Zero has no logarithm; a flat panel gets a step of 1.
    if (span <= 0) return 1;
    const double raw = span / most;
    // The power of ten at or below the raw step. A span of 130 in at most 5 parts has a raw step
    // of 26 and a power of 10; 10 and 20 are too small, so the step is 50.
    const double power = std::pow(10, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= raw) return m * power;
    // Only rounding in the logarithm could lead here, since ten times the power should reach the
    // raw step.
    return 10 * power;
}

struct Series {
    std::string name;
    std::string colour;
    std::function<double(std::size_t)> value;  // by sample index
};

// A target over a stretch of time: drawn as a band around its value (a stage reached) or as a dashed level (a rate).
struct Target {
    double from_seconds;
    double to_seconds;
    double value;
    std::string label;
};

// The empty initialisers let panels_of name only the parts a panel has.
struct Panel {
    std::string title{};
    std::vector<Series> series{};
    std::vector<Target> bands{};
    std::vector<Target> levels{};
};

// Keeps references to the stream and the samples, so it must not outlive either. The time axis is
// fixed once in the constructor and shared by all panels, while each panel finds its own value
// axis.
class Picture {
public:
    Picture(std::ostream& out, const std::vector<PaceSample>& samples) : out_(out), samples_(samples) {
        end_seconds_ = samples.empty() ? 0 : samples.back().game_seconds;
        in_hours_ = end_seconds_ >= 2 * 3600;
        // The time axis reaches at least one step, so a short run still has a readable axis.
        axis_unit_ = in_hours_ ? 3600 : 60;
        axis_step_ = tick_step(std::max(end_seconds_, axis_unit_) / axis_unit_, 8);
        // Rounds the end up to a whole step. A run of 90 minutes has a raw step of 11.25 and so a
        // step of 20, and its axis ends at 100 minutes, which is 6000 seconds.
        axis_end_ = std::max(1.0, std::ceil(end_seconds_ / axis_unit_ / axis_step_)) * axis_step_ * axis_unit_;
    }

    void draw(const std::vector<Panel>& panels) {
        // Each panel takes 226 with its gap, so six panels make a picture 70 + 6 * 226 = 1426
        // high.
        const double height = TOP + static_cast<double>(panels.size()) * (PANEL_HEIGHT + PANEL_GAP);
        out_ << fmt::format(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0:.0f}\" height=\"{1:.0f}\" viewBox=\"0 0 {0:.0f} "
            "{1:.0f}\" font-family=\"sans-serif\" font-size=\"12\">\n",
            WIDTH, height);
        out_ << fmt::format("<rect width=\"{:.0f}\" height=\"{:.0f}\" fill=\"#f7f5ef\"/>\n", WIDTH, height);
        out_ << fmt::format(
            "<text x=\"{:.0f}\" y=\"28\" font-size=\"17\" fill=\"#1d2b44\">飞升之路 进度报告：{} 游戏时间，每 {:.0f} "
            "秒一个样本；金色为目标</text>\n",
            LEFT, duration_text(end_seconds_), REPORT_INTERVAL_SECONDS);
        double top = TOP;
        for (const Panel& panel : panels) {
            draw_panel(panel, top);
            top += PANEL_HEIGHT + PANEL_GAP;
        }
        out_ << "</svg>\n";
    }

private:
    static std::string duration_text(double seconds) {
        if (seconds >= 3600) return fmt::format("{:.1f} 小时", seconds / 3600);
        return fmt::format("{:.0f} 分钟", seconds / 60);
    }

    // Times past the end of the axis land on the right edge, so a target that lasts longer than
    // the run is cut off there. On an axis of 6000 seconds, 3000 falls at 80 + 710 / 2 = 435.
    double x_of(double seconds) const { return LEFT + (RIGHT - LEFT) * std::min(seconds, axis_end_) / axis_end_; }

    void draw_panel(const Panel& panel, double top) {
        const double bottom = top + PANEL_HEIGHT;
        double highest = 0;
        for (const Series& s : panel.series)
            for (std::size_t i = 0; i < samples_.size(); ++i) highest = std::max(highest, s.value(i));
        // Targets that begin after the axis ends do not count, or a short run would be squeezed
        // flat under goals it never came near. The extra 1 makes room for the band, which reaches
        // half a unit above its value.
        for (const Target& b : panel.bands)
            if (b.from_seconds <= axis_end_) highest = std::max(highest, b.value + 1);
        for (const Target& l : panel.levels) highest = std::max(highest, l.value);
        const double step = tick_step(highest, 5);
        // A highest value of 37 gives a step of 10 and an axis to 40. With nothing above zero the
        // axis still reaches one step, which keeps y_of from dividing by zero.
        const double y_end = std::max(step, std::ceil(highest / step) * step);
        // SVG counts y downwards, so larger values are subtracted from the bottom edge. Clamping
        // keeps everything inside the frame.
        const auto y_of = [&](double v) { return bottom - PANEL_HEIGHT * std::clamp(v, 0.0, y_end) / y_end; };

        out_ << fmt::format("<text x=\"{:.0f}\" y=\"{:.0f}\" font-size=\"14\" fill=\"#1d2b44\">{}</text>\n", LEFT,
                            top - 10, panel.title);
        out_ << fmt::format(
            "<rect x=\"{:.0f}\" y=\"{:.0f}\" width=\"{:.0f}\" height=\"{:.0f}\" fill=\"#ffffff\" "
            "stroke=\"#9aa3b5\"/>\n",
            LEFT, top, RIGHT - LEFT, PANEL_HEIGHT);
        // The half step allows for rounding that adds up in v, so the topmost line is not lost.
        for (double v = 0; v <= y_end + step / 2; v += step) {
            out_ << fmt::format(
                "<line x1=\"{0:.0f}\" x2=\"{1:.0f}\" y1=\"{2:.1f}\" y2=\"{2:.1f}\" stroke=\"#e3e6ec\"/>"
                "<text x=\"{3:.0f}\" y=\"{4:.1f}\" text-anchor=\"end\" fill=\"#4a5468\">{5}</text>\n",
                LEFT, RIGHT, y_of(v), LEFT - 6, y_of(v) + 4, number_text(v));
        }
        for (double t = 0; t <= axis_end_ + axis_step_ * axis_unit_ / 2; t += axis_step_ * axis_unit_) {
            out_ << fmt::format("<text x=\"{:.1f}\" y=\"{:.0f}\" text-anchor=\"middle\" fill=\"#4a5468\">{}</text>\n",
                                x_of(t), bottom + 16, number_text(t / axis_unit_));
        }
        out_ << fmt::format("<text x=\"{:.0f}\" y=\"{:.0f}\" text-anchor=\"end\" fill=\"#4a5468\">{}</text>\n", RIGHT,
                            bottom + 32, in_hours_ ? "游戏时间（小时）" : "游戏时间（分钟）");

        double legend_y = top + 14;
        for (const Series& s : panel.series) {
            std::string points;
            for (std::size_t i = 0; i < samples_.size(); ++i)
                points += fmt::format("{:.1f},{:.1f} ", x_of(samples_[i].game_seconds), y_of(s.value(i)));
            out_ << fmt::format("<polyline fill=\"none\" stroke=\"{}\" stroke-width=\"2\" points=\"{}\"/>\n", s.colour,
                                points);
            // A panel of one line is named by its title.
            if (panel.series.size() < 2) continue;
            out_ << fmt::format(
                "<line x1=\"{1:.0f}\" x2=\"{2:.0f}\" y1=\"{3:.0f}\" y2=\"{3:.0f}\" stroke=\"{0}\" stroke-width=\"3\"/>"
                "<text x=\"{4:.0f}\" y=\"{5:.0f}\" fill=\"#1d2b44\">{6}</text>\n",
                s.colour, RIGHT + 12, RIGHT + 32, legend_y, RIGHT + 38, legend_y + 4, s.name);
            legend_y += 18;
        }
        // Over the lines, so the labels stay readable.
        for (const Target& b : panel.bands) {
            // x_of would pin such a band to the right edge, where its sliver and label would only
            // mislead.
            if (b.from_seconds > axis_end_) continue;
            const double x = x_of(b.from_seconds);
            // The band is one unit high, centred on its value, and at least 2 wide so that a short
            // stretch can still be seen.
            out_ << fmt::format(
                "<rect x=\"{:.1f}\" y=\"{:.1f}\" width=\"{:.1f}\" height=\"{:.1f}\" fill=\"{}\" fill-opacity=\"0.3\" "
                "stroke=\"{}\"/><text x=\"{:.1f}\" y=\"{:.1f}\" fill=\"#7a5a10\" stroke=\"#ffffff\" stroke-width=\"3\" "
                "paint-order=\"stroke\">{}</text>\n",
                x, y_of(b.value + 0.5), std::max(2.0, x_of(b.to_seconds) - x),
                y_of(b.value - 0.5) - y_of(b.value + 0.5), TARGET_COLOUR, TARGET_COLOUR, x + 3, y_of(b.value + 0.5) - 4,
                b.label);
        }
        for (const Target& l : panel.levels) {
            // An empty stretch is normal: panels_of builds one when the run never reaches the
            // stage where the later target starts.
            if (l.from_seconds >= l.to_seconds) continue;
            out_ << fmt::format(
                "<line x1=\"{:.1f}\" x2=\"{:.1f}\" y1=\"{:.1f}\" y2=\"{:.1f}\" stroke=\"{}\" stroke-width=\"2\" "
                "stroke-dasharray=\"6 4\"/><text x=\"{:.1f}\" y=\"{:.1f}\" fill=\"#7a5a10\" stroke=\"#ffffff\" "
                "stroke-width=\"3\" paint-order=\"stroke\">{}</text>\n",
                x_of(l.from_seconds), x_of(l.to_seconds), y_of(l.value), y_of(l.value), TARGET_COLOUR,
                x_of(l.from_seconds) + 4, y_of(l.value) - 5, l.label);
        }
    }

    // Axis numbers are kept short to fit left of the plot: 20000 becomes "20k", 3 stays "3" and
    // 0.5 keeps its one decimal.
    static std::string number_text(double v) {
        if (v >= 10000) return fmt::format("{:.0f}k", v / 1000);
        if (v == std::floor(v)) return fmt::format("{:.0f}", v);
        return fmt::format("{:.1f}", v);
    }

    std::ostream& out_;
    const std::vector<PaceSample>& samples_;
    double end_seconds_ = 0;
    bool in_hours_ = false;
    // Seconds in one unit of the time axis, a minute or an hour. axis_step_ is counted in these
    // units, but axis_end_ is in seconds again.
    double axis_unit_ = 60;
    double axis_step_ = 1;
    double axis_end_ = 60;
};

// When the run first reached the stage; the run's end if never.
double reached(const std::vector<PaceSample>& samples, std::int64_t stage) {
    // The answer is the time of the first sample at or past the stage, so it is only as fine as
    // the spacing of the samples.
    for (const PaceSample& s : samples)
        if (s.stage_level >= stage) return s.game_seconds;
    return samples.empty() ? 0 : samples.back().game_seconds;
}

std::vector<Panel> panels_of(const std::vector<PaceSample>& samples) {
    // A reference to the caller's vector, so the functions below that capture it remain valid
    // after this function returns.
    const auto& at = samples;
    const double end = at.empty() ? 0 : at.back().game_seconds;
    Panel stage{
        .title = "关卡",
        .series = {{"关卡", "#2f5fa8", [&at](std::size_t i) { return static_cast<double>(at[i].stage_level); }}}};
    Panel level{
        .title = "英雄等级",
        .series = {{"等级", "#7a3fa0", [&at](std::size_t i) { return static_cast<double>(at[i].hero_level); }}}};
    // Each target feeds two panels over the same stretch of time, once with its stage and once
    // with its hero level.
    for (const StageTarget& t : STAGE_TARGETS) {
        stage.bands.push_back(
            {t.from_seconds, t.to_seconds, static_cast<double>(t.stage), fmt::format("第 {} 关", t.stage)});
        level.bands.push_back(
            {t.from_seconds, t.to_seconds, static_cast<double>(t.hero_level), fmt::format("Lv.{}", t.hero_level)});
    }
    // Splits the run in two for the kill targets. If the stage is never reached this equals `end`,
    // the early target spans the whole run and the later one is empty.
    const double late = reached(at, LATE_FROM_STAGE);
    Panel kills{.title = "每分钟击杀（每个样本间隔的平均）",
                .series = {{"击杀/分", "#b23a3a", [&at](std::size_t i) { return kills_per_minute(at, i); }}},
                .levels = {{0, late, EARLY_KILLS_PER_MINUTE, "前期目标"},
                           {late, end, LATE_KILLS_PER_MINUTE, fmt::format("第 {} 关起目标", LATE_FROM_STAGE)}}};
    Panel swings{.title = "击杀一个敌人要挥几下（场上敌人的平均最大生命 ÷ 英雄的平均一击）",
                 .series = {{"挥砍", "#2e7d7a", [&at](std::size_t i) { return swings_per_enemy(at[i]); }}},
                 .levels = {{0, reached(at, EARLY_SWINGS_UNTIL_STAGE), EARLY_SWINGS, "前几关目标"}}};
    Panel coins{.title = "金币",
                .series = {{"金币", "#c08a1a", [&at](std::size_t i) { return static_cast<double>(at[i].coins); }}}};
    Panel currencies{.title = "货币"};
    static constexpr const char* MONEY_COLOURS[] = {"#8a8f99", "#3f7fc0", "#8e3fa6", "#2e9a6a"};
    if (!at.empty()) {
        // One curve for each currency of the first sample, labelled with its display name or,
        // lacking one, its key. The four colours start over from the fifth currency on.
        for (std::size_t m = 0; m < at.front().moneys.size(); ++m) {
            const std::string& key = at.front().moneys[m].first;
            const std::string_view name = game::Const::MONEYS_NAME.get(key);
            currencies.series.push_back(
                {name.empty() ? key : std::string(name), MONEY_COLOURS[m % 4], [&at, m](std::size_t i) {
                     // A sample with a shorter list counts as 0 instead of being read past its
                     // end.
                     return m < at[i].moneys.size() ? static_cast<double>(at[i].moneys[m].second) : 0.0;
                 }});
        }
    }
    // This currency has a field of its own in the sample, so it is added by hand, and the panel
    // has a curve even without samples.
    currencies.series.push_back(
        {"神恩石", "#c8a03c", [&at](std::size_t i) { return static_cast<double>(at[i].gacha_money); }});
    // The panels are drawn from top to bottom in this order.
    return {std::move(stage),  std::move(level), std::move(kills),
            std::move(swings), std::move(coins), std::move(currencies)};
}

}  // namespace

void write_svg(std::ostream& out, const std::vector<PaceSample>& samples) {
    Picture(out, samples).draw(panels_of(samples));
}

// Only the two known endings are removed, and the new ones are appended rather than swapped in:
// "run.svg" and "run" both give run.svg and run.csv, while "run.v2" keeps its dot and gives
// run.v2.svg and run.v2.csv.
ReportFiles report_files(const std::string& path) {
    std::filesystem::path base(path);
    if (base.extension() == ".svg" || base.extension() == ".csv") base.replace_extension();
    std::filesystem::path svg = base;
    std::filesystem::path csv = base;
    svg += ".svg";
    csv += ".csv";
    return {svg, csv};
}

std::string write_report(const std::string& path, const std::vector<PaceSample>& samples) {
    const ReportFiles files = report_files(path);
    std::ofstream svg(files.svg);
    write_svg(svg, samples);
    // Closing flushes what is still buffered, so the test that follows catches a full disk as well
    // as a file that did not open. If only the CSV fails, the SVG already written stays.
    svg.close();
    if (!svg) return "无法写入 " + files.svg.string();
    std::ofstream csv(files.csv);
    write_csv(csv, samples);
    csv.close();
    if (!csv) return "无法写入 " + files.csv.string();
    return {};
}

}  // namespace app
