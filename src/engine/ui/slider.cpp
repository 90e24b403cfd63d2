/*
 * Turns a pointer's x or an arrow key into a value held by Range, and draws the track, the fill
 * and the grabber from the ratio that class reports. A left press opens a drag, motion feeds
 * follow() while it lasts, and a release or pointer_cancelled() closes it. The three share
 * dragging_ and value_at_press_, the latter kept so that the end of a drag can tell whether the
 * value moved.
 */
#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/input/input_event.h"
#include "engine/render/canvas.h"

namespace engine {

HSlider::HSlider() { set_focus_mode(FocusMode::ALL); }

const ClassInfo& HSlider::static_class_info() {
    static const ClassInfo info = std::move(ClassInfo("HSlider", &Range::static_class_info())
                                                .property("editable", &HSlider::is_editable, &HSlider::set_editable));
    return info;
}

Vec2 HSlider::compute_minimum_size(Canvas& /*metrics*/) {
    const double target = get_theme().touch_target;
    return {target * 2, target};
}

// At a width of 248 the track runs from 24 to 224, so x = 74 gives 50 / 200 = 0.25. An x beyond
// the ends gives a ratio below 0 or above 1, passed on as it is. Without any span the ratio is 0,
// which avoids a division by zero.
void HSlider::follow(double x) {
    const double span = track_end() - track_start();
    set_ratio(span > 0 ? (x - track_start()) / span : 0);
}

void HSlider::gui_input(InputEvent& event) {
    if (!editable_) return;
    switch (event.kind) {
        case InputKind::MOUSE_BUTTON:
            if (event.button != MouseButton::LEFT) return;
            event.handled = true;
            if (event.pressed) {
                dragging_ = true;
                // Stored before follow() moves the value, so a plain click on the track also
                // counts as a change.
                value_at_press_ = get_value();
                drag_started.emit();
                follow(event.position.x);
            } else if (dragging_) {
                dragging_ = false;
                // Compares the two ends only: dragging away and back to the first value reports
                // false.
                drag_ended.emit(get_value() != value_at_press_);
            }
            return;
        case InputKind::MOUSE_MOTION:
            if (!dragging_) return;
            follow(event.position.x);
            event.handled = true;
            return;
        case InputKind::KEY: {
            if (!event.pressed || (event.key != "Left" && event.key != "Right")) return;
            // Without a step of its own, a range of 0 to 100 moves by 5 per key press.
            const double step = get_step() > 0 ? get_step() : (get_max() - get_min()) / 20;
            set_value(get_value() + (event.key == "Right" ? step : -step));
            event.handled = true;
            return;
        }
        default:
            return;
    }
}

// Ends the drag as a release does: the value reached stays and is not put back.
void HSlider::pointer_cancelled() {
    if (!dragging_) return;
    dragging_ = false;
    drag_ended.emit(get_value() != value_at_press_);
}

void HSlider::draw_control(Canvas& canvas) {
    const Theme& theme = get_theme();
    const double cy = get_size().y / 2;
    // Under 48 wide, track_end() lies left of track_start(); the max keeps the track's width from
    // going negative.
    const double x0 = track_start(), x1 = std::max(track_start(), track_end());
    const Rect2 track{x0, cy - TRACK_HEIGHT / 2, x1 - x0, TRACK_HEIGHT};
    StyleBox back = theme.bar_background;
    back.radius = TRACK_HEIGHT / 2;
    back.draw(canvas, track);
    const double gx = x0 + (x1 - x0) * get_ratio();
    if (gx > x0) canvas.draw_rounded_rect({x0, track.y, gx - x0, TRACK_HEIGHT}, TRACK_HEIGHT / 2, theme.gold);
    const bool lit = is_hovered() || dragging_;
    canvas.draw_circle({gx, cy + 3}, GRABBER_RADIUS, {0, 0, 0, 0.35});
    canvas.draw_circle({gx, cy}, GRABBER_RADIUS, lit ? theme.gold_hover : theme.gold);
    canvas.draw_circle({gx, cy}, GRABBER_RADIUS * 0.55, theme.text);
    if (!editable_) canvas.draw_circle({gx, cy}, GRABBER_RADIUS, {0, 0, 0, 0.45});
}

}  // namespace engine
