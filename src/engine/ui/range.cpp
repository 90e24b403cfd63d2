/*
 * Keeps a number within limits and on a step grid, and signals real changes. Every setter ends in
 * set_value(), which passes the number through fitted(), so changing a limit or the step can move
 * the value and emit too.
 */
#include "engine/ui/range.h"

#include <algorithm>
#include <cmath>

namespace engine {

const ClassInfo& Range::static_class_info() {
    static const ClassInfo info = std::move(ClassInfo("Range", &Control::static_class_info())
                                                .property("min_value", &Range::get_min, &Range::set_min)
                                                .property("max_value", &Range::get_max, &Range::set_max)
                                                .property("step", &Range::get_step, &Range::set_step)
                                                .property("value", &Range::get_value, &Range::set_value));
    return info;
}

// Steps count from min_, and the limits win over the grid: with min 1, max 11, step 4, 8 becomes
// 9, while 11 rounds to 13 and is clamped to 11. NaN and infinities become min_. The inner max
// keeps std::clamp valid when min_ exceeds max_.
double Range::fitted(double value) const {
    if (!std::isfinite(value)) value = min_;
    if (step_ > 0) value = min_ + std::round((value - min_) / step_) * step_;
    return std::clamp(value, min_, std::max(min_, max_));
}

void Range::set_value(double value) {
    value = fitted(value);
    // Compared after fitting, so a move within one step emits nothing.
    if (value == value_) return;
    value_ = value;
    value_changed.emit(value_);
}

void Range::set_min(double min) {
    min_ = min;
    set_value(value_);
}

void Range::set_max(double max) {
    max_ = max;
    set_value(value_);
}

void Range::set_step(double step) {
    step_ = std::max(0.0, step);
    set_value(value_);
}

double Range::get_ratio() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }

// Snapping applies: on 0..10 with step 5, ratio 0.3 ends at 5, ratio 0.5.
void Range::set_ratio(double ratio) { set_value(min_ + std::clamp(ratio, 0.0, 1.0) * (max_ - min_)); }

}  // namespace engine
