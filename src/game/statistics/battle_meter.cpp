/*
 * Keeps the hits of a sliding window and shows their sum per second as a label. Hits arrive as the
 * text of the bus's damage numbers and are stamped with a clock that process() advances. The same
 * tick lets old hits go, adds to the statistics' play time and renews the text when it is due.
 */
#include "game/statistics/battle_meter.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/services.h"
#include "engine/text/number_format.h"
#include "game/global/event_bus.h"
#include "game/statistics/statistics_state.h"
#include "game/ui/settings/settings_state.h"

namespace game {

namespace {

// The figure changes with every hit; four renewals a second stay readable.
constexpr double FIGURE_RENEW_SECONDS = 0.25;

}  // namespace

const engine::ClassInfo& BattleMeter::static_class_info() {
    static const engine::ClassInfo info("BattleMeter", &engine::Label::static_class_info());
    return info;
}

void BattleMeter::ready() {
    engine::Label::ready();
    // A text counts only if all of it parses as a number above zero: "120" is a hit, while "120x"
    // and "0" are passed over.
    engine::service<EventBus>().show_damage_number.connect(*this, [this](engine::Vec2, const std::string& text, bool) {
        double damage = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), damage);
        if (ec == std::errc() && end == text.data() + text.size() && damage > 0) hits_.emplace_back(now_, damage);
    });
    show();
}

// Hits of 300 and 500 at now_ = 4 give 800 / 4 = 200; at now_ = 30 the divisor stays at 10. Before
// the first tick the span is 0 and so is the result.
double BattleMeter::damage_per_second() const {
    double sum = 0;
    for (const auto& [at, damage] : hits_) sum += damage;
    const double span = std::min(WINDOW, now_);
    return span > 0 ? sum / span : 0;
}

// Hits are appended in clock order, so the oldest is in front and popping can stop at the first
// one still inside the window. At now_ = 12 a hit stamped 2 goes and one stamped 2.5 stays.
void BattleMeter::process(double delta) {
    now_ += delta;
    engine::service<StatisticsState>().add_play_time(delta);
    while (!hits_.empty() && hits_.front().first <= now_ - WINDOW) hits_.pop_front();
    if (now_ - shown_at_ >= FIGURE_RENEW_SECONDS) show();
}

void BattleMeter::show() {
    shown_at_ = now_;
    const bool wanted = engine::service<SettingsState>().show_dps();
    if (is_visible() != wanted) set_visible(wanted);
    if (wanted) set_text("秒伤 " + engine::format_big_number(damage_per_second()));
}

}  // namespace game
