// ScrollContainer: a window onto children larger than itself (a page's long list). Its children are as wide as
// the window (as tall, too, unless it scrolls that way) and at least their minimum size; they move by the
// scroll offset. Scrolls with the wheel and by dragging, also when the drag starts on a button inside it;
// clips what lies outside. The scroll bar shows while the content overflows.
#pragma once

#include "engine/ui/container.h"

namespace engine {

class ScrollContainer : public Container {
public:
    // Canvas pixels per wheel step.
    static constexpr double WHEEL_STEP = 120;

    ScrollContainer();

    static const ClassInfo& static_class_info();
    const ClassInfo& class_info() const override { return static_class_info(); }

    bool is_vertical_enabled() const { return vertical_; }
    void set_vertical_enabled(bool enabled);
    bool is_horizontal_enabled() const { return horizontal_; }
    void set_horizontal_enabled(bool enabled);
    // Offsets, kept within [0, get_max_scroll()] once the content is known.
    Vec2 get_scroll() const { return scroll_; }
    void set_scroll(Vec2 scroll);
    double get_scroll_vertical() const { return scroll_.y; }
    void set_scroll_vertical(double y) { set_scroll({scroll_.x, y}); }
    double get_scroll_horizontal() const { return scroll_.x; }
    void set_scroll_horizontal(double x) { set_scroll({x, scroll_.y}); }
    Vec2 get_max_scroll() const;
    Vec2 get_content_size() const { return content_; }
    // Scrolls the least that shows the whole of a descendant (keyboard focus calls it).
    void ensure_control_visible(const Control& control);

    void gui_input(InputEvent& event) override;
    bool intercepts_drag(Vec2 drag_so_far) override;

    Signal<ScrollContainer> scroll_started;
    Signal<ScrollContainer> scroll_ended;

protected:
    Vec2 compute_minimum_size(Canvas& metrics) override;
    void arrange_children(Canvas& metrics) override;
    void draw_control(Canvas& canvas) override;

private:
    void place_children();
    bool can_scroll_along(Vec2 drag) const;

    bool vertical_ = true;
    bool horizontal_ = false;
    Vec2 scroll_{0, 0};
    Vec2 content_{0, 0};
    double content_width_ = 0;  // the children's width (the window's, less the bar when it shows)
    bool armed_ = false;        // a press of its own is held
    bool dragging_ = false;
    Vec2 press_at_{0, 0};
};

}  // namespace engine
