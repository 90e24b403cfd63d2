/*
 * Lays children out in one inset rectangle, or centres each at its own minimum size. Both classes
 * report a minimum size built on their largest child, then place the children once their own size
 * is set.
 */
#include "engine/ui/margin_container.h"

namespace engine {

const ClassInfo& MarginContainer::static_class_info() {
    static const ClassInfo info = std::move(
        ClassInfo("MarginContainer", &Container::static_class_info())
            .property("margin", &MarginContainer::get_margin_all, &MarginContainer::set_margin_all)
            .property("margin_left", &MarginContainer::get_margin_left, &MarginContainer::set_margin_left)
            .property("margin_top", &MarginContainer::get_margin_top, &MarginContainer::set_margin_top)
            .property("margin_right", &MarginContainer::get_margin_right, &MarginContainer::set_margin_right)
            .property("margin_bottom", &MarginContainer::get_margin_bottom, &MarginContainer::set_margin_bottom));
    return info;
}

// Side is 0 left, 1 top, 2 right, 3 bottom, the order the layout code below relies on.
void MarginContainer::set_margin(int side, double value) {
    margins_[side] = value;
    update_minimum_size();
}

void MarginContainer::set_margin_all(double v) {
    for (double& m : margins_) m = v;
    update_minimum_size();
}

Vec2 MarginContainer::compute_minimum_size(Canvas& metrics) {
    const Vec2 inner = largest_child_minimum(metrics);
    return {inner.x + margins_[0] + margins_[2], inner.y + margins_[1] + margins_[3]};
}

// Margins wider than the control leave a zero size, never a negative one: 30 wide with 20 on each
// side gives x 20, width 0.
void MarginContainer::arrange_children(Canvas& /*metrics*/) {
    const Vec2 s = get_size();
    fit_children({margins_[0], margins_[1], std::max(0.0, s.x - margins_[0] - margins_[2]),
                  std::max(0.0, s.y - margins_[1] - margins_[3])});
}

const ClassInfo& CenterContainer::static_class_info() {
    static const ClassInfo info("CenterContainer", &Container::static_class_info());
    return info;
}

// A child larger than the container overflows evenly on both sides: width 100 and child 140 give x
// = -20.
void CenterContainer::arrange_children(Canvas& /*metrics*/) {
    for (Control* c : visible_child_controls()) {
        const Vec2 m = c->get_combined_minimum_size();
        fit_child_in_rect(*c, {(get_size().x - m.x) / 2, (get_size().y - m.y) / 2, m.x, m.y});
    }
}

}  // namespace engine
