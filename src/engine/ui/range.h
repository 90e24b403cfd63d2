// Range: a value between a minimum and a maximum, snapped to a step (0: continuous); the base of the bars and
// the slider. `value_changed` comes once per actual change.
#pragma once

#include "engine/ui/control.h"

namespace engine {

class Range : public Control {
public:
    Range() = default;

    static const ClassInfo& static_class_info();
    const ClassInfo& class_info() const override { return static_class_info(); }

    double get_min() const { return min_; }
    void set_min(double min);
    double get_max() const { return max_; }
    void set_max(double max);
    double get_step() const { return step_; }
    void set_step(double step);
    double get_value() const { return value_; }
    // Clamped to [min, max] and snapped to the step.
    void set_value(double value);
    // Where the value sits between min and max, 0..1 (0 for an empty range).
    double get_ratio() const;
    void set_ratio(double ratio);

    Signal<Range, double> value_changed;

private:
    double fitted(double value) const;

    double min_ = 0;
    double max_ = 100;
    double step_ = 0;
    double value_ = 0;
};

}  // namespace engine
