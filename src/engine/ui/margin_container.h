// MarginContainer keeps its children a margin in from its edges (page padding); CenterContainer holds its
// children at their minimum size in its middle. Both fit every child into the same rectangle.
#pragma once

#include "engine/ui/container.h"

namespace engine {

class MarginContainer : public Container {
public:
    MarginContainer() = default;

    static const ClassInfo& static_class_info();
    const ClassInfo& class_info() const override { return static_class_info(); }

    double get_margin_left() const { return margins_[0]; }
    double get_margin_top() const { return margins_[1]; }
    double get_margin_right() const { return margins_[2]; }
    double get_margin_bottom() const { return margins_[3]; }
    void set_margin_left(double v) { set_margin(0, v); }
    void set_margin_top(double v) { set_margin(1, v); }
    void set_margin_right(double v) { set_margin(2, v); }
    void set_margin_bottom(double v) { set_margin(3, v); }
    // All four at once.
    double get_margin_all() const { return margins_[0]; }
    void set_margin_all(double v);

protected:
    Vec2 compute_minimum_size(Canvas& metrics) override;
    void arrange_children(Canvas& metrics) override;

private:
    void set_margin(int side, double value);
    double margins_[4] = {0, 0, 0, 0};
};

class CenterContainer : public Container {
public:
    CenterContainer() = default;

    static const ClassInfo& static_class_info();
    const ClassInfo& class_info() const override { return static_class_info(); }

protected:
    Vec2 compute_minimum_size(Canvas& metrics) override { return largest_child_minimum(metrics); }
    void arrange_children(Canvas& metrics) override;
};

}  // namespace engine
