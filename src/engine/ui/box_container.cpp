/*
 * Lays out visible children along one axis, with a gap between neighbours, each filling the whole
 * cross axis. Measuring adds up the children's minimums along the axis and takes the largest
 * across it; arranging starts from the same minimums and hands out what is left, either to
 * expanding children or as an alignment offset. Both passes read `vertical_` to choose which
 * coordinate is which, and setters that change the minimum call update_minimum_size().
 */
#include "engine/ui/box_container.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

const char* box_alignment_name(BoxAlignment alignment) {
    switch (alignment) {
        case BoxAlignment::CENTER:
            return "center";
        case BoxAlignment::END:
            return "end";
        case BoxAlignment::BEGIN:
            break;
    }
    return "begin";
}

bool parse_box_alignment(std::string_view name, BoxAlignment& out) {
    if (name == "begin")
        out = BoxAlignment::BEGIN;
    else if (name == "center")
        out = BoxAlignment::CENTER;
    else if (name == "end")
        out = BoxAlignment::END;
    else
        return false;
    return true;
}

const ClassInfo& BoxContainer::static_class_info() {
    static const ClassInfo info =
        std::move(ClassInfo("BoxContainer", &Container::static_class_info())
                      .property("vertical", &BoxContainer::is_vertical, &BoxContainer::set_vertical)
                      .property("separation", &BoxContainer::get_separation_raw, &BoxContainer::set_separation)
                      .property("alignment", &BoxContainer::get_alignment_text, &BoxContainer::set_alignment_text));
    return info;
}

const ClassInfo& HBoxContainer::static_class_info() {
    static const ClassInfo info("HBoxContainer", &BoxContainer::static_class_info());
    return info;
}

const ClassInfo& VBoxContainer::static_class_info() {
    static const ClassInfo info("VBoxContainer", &BoxContainer::static_class_info());
    return info;
}

void BoxContainer::set_vertical(bool vertical) {
    vertical_ = vertical;
    update_minimum_size();
}

// Zero is a real gap of none; only a negative value falls back to the theme, looked up on each
// call so that a theme change takes effect.
double BoxContainer::get_separation() const { return separation_ >= 0 ? separation_ : get_theme().gap; }

void BoxContainer::set_separation(double separation) {
    separation_ = separation;
    update_minimum_size();
}

void BoxContainer::set_alignment_text(std::string name) {
    // An unknown name logs a warning and keeps the current alignment.
    if (!parse_box_alignment(name, alignment_)) log_warn("控件 {}: 未知的 alignment \"{}\"", get_name(), name);
}

Vec2 BoxContainer::compute_minimum_size(Canvas& metrics) {
    double along = 0, across = 0;
    int count = 0;
    for (Control* c : visible_child_controls()) {
        const Vec2 m = c->measure_minimum_size(metrics);
        along += vertical_ ? m.y : m.x;
        across = std::max(across, vertical_ ? m.x : m.y);
        ++count;
    }
    // Gaps lie only between children, so one child or none adds nothing.
    if (count > 1) along += get_separation() * (count - 1);
    return vertical_ ? Vec2{across, along} : Vec2{along, across};
}

void BoxContainer::arrange_children(Canvas& metrics) {
    struct Slot {
        Control* control;
        double minimum;
        double final_size;
        bool stretch;
    };
    std::vector<Slot> slots;
    const double length = vertical_ ? get_size().y : get_size().x;
    const double across = vertical_ ? get_size().x : get_size().y;
    double minimum_total = 0, stretch_room = 0, ratio_total = 0;
    for (Control* c : visible_child_controls()) {
        const Vec2 m = c->measure_minimum_size(metrics);
        const double minimum = vertical_ ? m.y : m.x;
        const int flags = vertical_ ? c->get_v_size_flags() : c->get_h_size_flags();
        const bool stretch = (flags & size_flags::EXPAND) != 0;
        // The final size starts as the minimum, which is what children that don't expand keep.
        slots.push_back({c, minimum, minimum, stretch});
        minimum_total += minimum;
        if (stretch) {
            stretch_room += minimum;
            ratio_total += c->get_stretch_ratio();
        }
    }
    if (slots.empty()) return;
    const double gap = get_separation();
    // When the box is too short, spare is 0: children keep their minimums and run over the end
    // instead of shrinking.
    const double spare = std::max(0.0, length - minimum_total - gap * static_cast<double>(slots.size() - 1));
    // The room to share is the expanding children's own minimums plus the spare, so ratios govern
    // whole sizes, not just the extra.
    stretch_room += spare;

    // Expanding children share the room by ratio; one whose share is below its minimum keeps the minimum and
    // leaves the sharing, and the rest share again.
    const bool stretched = ratio_total > 0;
    // Take a length of 300, no gap, and two expanding children of ratio 1 with minimums 200 and
    // 50. The room is 300 and each share 150, too little for the first, which is fixed at 200. The
    // second round has room 100 and ratio 1, so the other child gets 100.
    while (ratio_total > 0) {
        bool fitted = true;
        for (Slot& s : slots) {
            if (!s.stretch) continue;
            const double share = stretch_room * s.control->get_stretch_ratio() / ratio_total;
            if (share < s.minimum) {
                s.stretch = false;
                ratio_total -= s.control->get_stretch_ratio();
                stretch_room -= s.minimum;
                s.final_size = s.minimum;
                fitted = false;
                // Removing a child changes both room and ratio, so shares already given in this
                // round are stale and it must restart. Each restart drops one child, so the loop
                // ends.
                break;
            }
            s.final_size = share;
        }
        if (fitted) break;
    }

    double at = 0;
    // Expanding children use up the spare, so alignment has an effect only without them. The flag
    // was taken before the loop because ratio_total shrinks in it. Expanding children whose ratios
    // add up to 0 count as not stretched.
    if (!stretched) {
        if (alignment_ == BoxAlignment::CENTER)
            at = spare / 2;
        else if (alignment_ == BoxAlignment::END)
            at = spare;
    }
    for (const Slot& s : slots) {
        const Rect2 r = vertical_ ? Rect2{0, at, across, s.final_size} : Rect2{at, 0, s.final_size, across};
        fit_child_in_rect(*s.control, r);
        at += s.final_size + gap;
    }
}

}  // namespace engine
