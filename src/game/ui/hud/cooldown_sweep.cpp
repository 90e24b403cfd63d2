#include "game/ui/hud/cooldown_sweep.h"

#include <cmath>
#include <numbers>

#include "engine/render/canvas.h"

namespace game {

namespace {

constexpr engine::Color HAND_COLOR{0.95, 0.8, 0.35, 0.9};
constexpr double HAND_WIDTH = 3;

// The direction `turn` (0..1) of a full turn clockwise from twelve o'clock, y pointing down.
engine::Vec2 clock_direction(double turn) {
    const double angle = turn * 2 * std::numbers::pi;
    return {std::sin(angle), -std::cos(angle)};
}

}  // namespace

const engine::ClassInfo& CooldownSweep::static_class_info() {
    static const engine::ClassInfo info("CooldownSweep", &engine::TextureProgressBar::static_class_info());
    return info;
}

void CooldownSweep::draw_control(engine::Canvas& canvas) {
    const double left = get_ratio();
    if (left <= 0) return;
    const engine::Rect2 area = get_local_rect();
    const engine::Vec2 center{area.x + area.w / 2, area.y + area.h / 2};
    const double half_w = area.w / 2, half_h = area.h / 2;
    // The quarters clockwise from the top right; the veil covers the turn from `open` to the end.
    const engine::Rect2 quarters[4] = {{center.x, area.y, half_w, half_h},
                                       {center.x, center.y, half_w, half_h},
                                       {area.x, center.y, half_w, half_h},
                                       {area.x, area.y, half_w, half_h}};
    const double open = 1 - left;
    const engine::Color veil = get_tint_progress();
    for (int q = 0; q < 4; ++q) {
        const double start = q * 0.25;
        if (open <= start) {
            canvas.draw_rect(quarters[q], veil);
            continue;
        }
        if (open >= start + 0.25) continue;
        // Inside the quarter, the veil is the side of the hand the sweep has not reached: a band starting at the
        // hand and reaching past the corner, clipped to the quarter.
        const double reach = area.w + area.h;
        const engine::Vec2 hand = clock_direction(open);
        const engine::Vec2 ahead = clock_direction(open + 0.25);
        const engine::Vec2 from{center.x + ahead.x * reach / 2, center.y + ahead.y * reach / 2};
        canvas.push_clip(quarters[q]);
        canvas.draw_line(from, {from.x + hand.x * reach, from.y + hand.y * reach}, veil, reach);
        canvas.pop_clip();
    }
    canvas.push_clip(area);
    const engine::Vec2 hand = clock_direction(open);
    const double radius = std::hypot(half_w, half_h);
    canvas.draw_line(center, {center.x + hand.x * radius, center.y + hand.y * radius}, HAND_COLOR, HAND_WIDTH);
    canvas.pop_clip();
}

}  // namespace game
