/*
 * Shows children through a clipped window and moves them by wheel or drag. Layout measures the
 * content and fixes how far it can scroll; after that, scrolling only shifts the children by the
 * negative offset, without a new layout. Input and ensure_control_visible() go through
 * set_scroll(), which clamps against the last measured content. A drag starts either from a press
 * seen here or by taking over one through intercepts_drag(), and both share the armed_ and
 * dragging_ flags.
 */
#include "engine/ui/scroll_container.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input_event.h"
#include "engine/render/canvas.h"
#include "engine/ui/gui.h"

namespace engine {

namespace {
constexpr double BAR_GAP = 8;  // between the content and the bar
constexpr double MIN_THUMB = 48;
}  // namespace

ScrollContainer::ScrollContainer() {
    set_mouse_filter(MouseFilter::STOP);
    set_clip_contents(true);
}

const ClassInfo& ScrollContainer::static_class_info() {
    static const ClassInfo info = std::move(
        ClassInfo("ScrollContainer", &Container::static_class_info())
            .property("vertical_enabled", &ScrollContainer::is_vertical_enabled, &ScrollContainer::set_vertical_enabled)
            .property("horizontal_enabled", &ScrollContainer::is_horizontal_enabled,
                      &ScrollContainer::set_horizontal_enabled)
            .property("scroll_vertical", &ScrollContainer::get_scroll_vertical, &ScrollContainer::set_scroll_vertical)
            .property("scroll_horizontal", &ScrollContainer::get_scroll_horizontal,
                      &ScrollContainer::set_scroll_horizontal));
    return info;
}

void ScrollContainer::set_vertical_enabled(bool enabled) {
    vertical_ = enabled;
    update_minimum_size();
}

void ScrollContainer::set_horizontal_enabled(bool enabled) {
    horizontal_ = enabled;
    update_minimum_size();
}

// A disabled axis, or content that fits the window, has a limit of 0, which pins that axis at the
// start.
Vec2 ScrollContainer::get_max_scroll() const {
    return {horizontal_ ? std::max(0.0, content_.x - get_size().x) : 0.0,
            vertical_ ? std::max(0.0, content_.y - get_size().y) : 0.0};
}

void ScrollContainer::set_scroll(Vec2 scroll) {
    // Before the first layout the content is unknown: keep the wish, the layout clamps it.
    if (content_.x > 0 || content_.y > 0) {
        const Vec2 limit = get_max_scroll();
        scroll = {std::clamp(scroll.x, 0.0, limit.x), std::clamp(scroll.y, 0.0, limit.y)};
    }
    // Input handling compares the offset before and after, so an unchanged one must stay exactly
    // as it was.
    if (scroll == scroll_) return;
    scroll_ = scroll;
    place_children();
}

Vec2 ScrollContainer::compute_minimum_size(Canvas& metrics) {
    const Vec2 inner = largest_child_minimum(metrics);
    // Along a scrolling axis it can be as small as anything.
    return {horizontal_ ? 0.0 : inner.x, vertical_ ? 0.0 : inner.y};
}

// Measures first, then decides on the bar, since the bar takes width from the content. On a
// scrolling axis the content is at least as large as the window's free space, so small children
// still fill it.
void ScrollContainer::arrange_children(Canvas& metrics) {
    const Vec2 inner = largest_child_minimum(metrics);
    const Vec2 window = get_size();
    const bool bar = vertical_ && inner.y > window.y;
    const double reserve = bar ? get_theme().scrollbar_width + BAR_GAP : 0;
    content_width_ = window.x - reserve;
    content_ = {horizontal_ ? std::max(inner.x, content_width_) : content_width_,
                vertical_ ? std::max(inner.y, window.y) : window.y};
    // The content or window may have shrunk since the last layout, so the old offset is clamped
    // again. It is stored directly because set_scroll() returns early on an unchanged offset, and
    // the children must be placed on every layout.
    const Vec2 limit = get_max_scroll();
    scroll_ = {std::clamp(scroll_.x, 0.0, limit.x), std::clamp(scroll_.y, 0.0, limit.y)};
    place_children();
}

void ScrollContainer::place_children() { fit_children({-scroll_.x, -scroll_.y, content_.x, content_.y}); }

// Scrolls by the least amount that brings the control in; a control that is not a descendant is
// ignored. In a window 300 high, one at 250..350 moves the scroll by min(50, 250) = 50. One at
// 100..500 is too tall, so min(200, 100) = 100 brings its top to the edge instead of its bottom.
void ScrollContainer::ensure_control_visible(const Control& control) {
    if (!is_ancestor_of(&control)) return;
    const Vec2 top_left = to_local(control.get_global_position());
    const Vec2 bottom_right = to_local(control.to_global(control.get_size()));
    Vec2 s = scroll_;
    const Vec2 window = get_size();
    if (top_left.y < 0)
        s.y += top_left.y;
    else if (bottom_right.y > window.y)
        s.y += std::min(bottom_right.y - window.y, top_left.y);
    if (top_left.x < 0)
        s.x += top_left.x;
    else if (bottom_right.x > window.x)
        s.x += std::min(bottom_right.x - window.x, top_left.x);
    set_scroll(s);
}

// Each axis is judged by its own distance, so a sideways drag over a vertical list does not start
// a scroll.
bool ScrollContainer::can_scroll_along(Vec2 drag) const {
    const Vec2 limit = get_max_scroll();
    return (vertical_ && limit.y > 0 && std::fabs(drag.y) > Gui::DRAG_THRESHOLD) ||
           (horizontal_ && limit.x > 0 && std::fabs(drag.x) > Gui::DRAG_THRESHOLD);
}

bool ScrollContainer::intercepts_drag(Vec2 drag_so_far) {
    if (!can_scroll_along(drag_so_far)) return false;
    // Sets armed_ as well, since motion events are ignored without it and the press may not have
    // come through here.
    armed_ = dragging_ = true;
    scroll_started.emit();
    return true;
}

void ScrollContainer::gui_input(InputEvent& event) {
    switch (event.kind) {
        case InputKind::WHEEL: {
            const Vec2 before = scroll_;
            // A positive wheel step reduces the offset, moving back towards the start.
            if (vertical_) set_scroll({scroll_.x, scroll_.y - event.wheel.y * WHEEL_STEP});
            if (horizontal_) set_scroll({scroll_.x - event.wheel.x * WHEEL_STEP, scroll_.y});
            // At the end of its travel the wheel goes on to an outer scroll.
            event.handled = !(before == scroll_);
            return;
        }
        case InputKind::MOUSE_BUTTON:
            if (event.button != MouseButton::LEFT) return;
            if (event.pressed) {
                armed_ = true;
                dragging_ = false;
                press_at_ = event.position;
            } else {
                // Only a real drag reports an end, so each scroll_ended follows a scroll_started;
                // a plain click emits neither.
                if (dragging_) scroll_ended.emit();
                armed_ = dragging_ = false;
            }
            event.handled = true;
            return;
        case InputKind::MOUSE_MOTION:
            if (!armed_) return;
            // The threshold is measured from the press point, not from the last event, so a slow
            // drag starts as well.
            if (!dragging_ && can_scroll_along(event.position - press_at_)) {
                dragging_ = true;
                scroll_started.emit();
            }
            if (dragging_) {
                // The content follows the pointer: moving down by 10 lowers the offset by 10. Only
                // this event's movement counts, so the distance covered before the threshold is
                // not made up in a jump.
                set_scroll(scroll_ - Vec2{horizontal_ ? event.relative.x : 0.0, vertical_ ? event.relative.y : 0.0});
                event.handled = true;
            }
            return;
        default:
            return;
    }
}

void ScrollContainer::draw_control(Canvas& canvas) {
    const Vec2 window = get_size();
    if (!vertical_ || content_.y <= window.y || window.y <= 0) return;
    const Theme& theme = get_theme();
    // The thumb takes the window's share of the content. A window of 400 over content of 1000
    // gives 160, leaving a travel of 240; at scroll 300 of 600 the thumb sits at y 120. Long
    // content stops shrinking it at MIN_THUMB, and travel is worked out from the final size so
    // that the thumb still ends at the bottom.
    const double thumb = std::max(MIN_THUMB, window.y * window.y / content_.y);
    const double travel = window.y - thumb;
    const double max_scroll = get_max_scroll().y;
    const double y = max_scroll > 0 ? travel * scroll_.y / max_scroll : 0;
    theme.scrollbar.draw(canvas, {window.x - theme.scrollbar_width, y, theme.scrollbar_width, thumb});
}

}  // namespace engine
