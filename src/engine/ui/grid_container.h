// GridContainer: children in rows of `columns` cells, left to right then top to bottom (the bag's six cells a
// row). A column is as wide as its widest child, a row as tall as its tallest; columns (rows) with an EXPAND
// child share the spare width (height).
#pragma once

#include "engine/ui/container.h"

namespace engine {

class GridContainer : public Container {
public:
    GridContainer() = default;

    static const ClassInfo& static_class_info();
    const ClassInfo& class_info() const override { return static_class_info(); }

    int get_columns() const { return columns_; }
    void set_columns(int columns);
    // Gaps between cells; negative: the theme's gap.
    double get_h_separation() const;
    void set_h_separation(double separation);
    double get_v_separation() const;
    void set_v_separation(double separation);

protected:
    Vec2 compute_minimum_size(Canvas& metrics) override;
    void arrange_children(Canvas& metrics) override;

private:
    struct Tracks {
        std::vector<double> widths, heights;
        std::vector<bool> wide, tall;  // has an expanding child
    };
    Tracks measure(Canvas& metrics);
    double get_h_separation_raw() const { return h_separation_; }
    double get_v_separation_raw() const { return v_separation_; }

    int columns_ = 1;
    double h_separation_ = -1;
    double v_separation_ = -1;
};

}  // namespace engine
