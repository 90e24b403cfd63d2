/*
 * Lays out visible children in a grid whose tracks (columns and rows) are sized by their contents.
 * measure() finds the minimum of each track and whether it expands; compute_minimum_size() adds
 * these up, and arrange_children() measures again, widens the expanding tracks with share() and
 * places the cells.
 */
#include "engine/ui/grid_container.h"

#include <algorithm>
#include <numeric>

namespace engine {

const ClassInfo& GridContainer::static_class_info() {
    // The separations go through the raw getters, so a stored negative value stays "use the theme"
    // when the property is read and written back, and is not replaced by the current gap.
    static const ClassInfo info = std::move(
        ClassInfo("GridContainer", &Container::static_class_info())
            .property("columns", &GridContainer::get_columns, &GridContainer::set_columns)
            .property("h_separation", &GridContainer::get_h_separation_raw, &GridContainer::set_h_separation)
            .property("v_separation", &GridContainer::get_v_separation_raw, &GridContainer::set_v_separation));
    return info;
}

void GridContainer::set_columns(int columns) {
    // At least one column, because measure() divides by the column count.
    columns_ = std::max(1, columns);
    update_minimum_size();
}

double GridContainer::get_h_separation() const { return h_separation_ >= 0 ? h_separation_ : get_theme().gap; }
double GridContainer::get_v_separation() const { return v_separation_ >= 0 ? v_separation_ : get_theme().gap; }

void GridContainer::set_h_separation(double separation) {
    h_separation_ = separation;
    update_minimum_size();
}

void GridContainer::set_v_separation(double separation) {
    v_separation_ = separation;
    update_minimum_size();
}

GridContainer::Tracks GridContainer::measure(Canvas& metrics) {
    Tracks t;
    const std::vector<Control*> children = visible_child_controls();
    // No more columns than children: 4 children in a grid of 6 make 4 columns and one row. Rows
    // round up, so 8 children in 6 columns make (8 + 5) / 6 = 2.
    const std::size_t cols = std::min<std::size_t>(static_cast<std::size_t>(columns_), children.size());
    const std::size_t rows = cols ? (children.size() + cols - 1) / cols : 0;
    t.widths.assign(cols, 0);
    t.wide.assign(cols, false);
    t.heights.assign(rows, 0);
    t.tall.assign(rows, false);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const std::size_t col = i % cols, row = i / cols;
        const Vec2 m = children[i]->measure_minimum_size(metrics);
        t.widths[col] = std::max(t.widths[col], m.x);
        t.heights[row] = std::max(t.heights[row], m.y);
        if (children[i]->get_h_size_flags() & size_flags::EXPAND) t.wide[col] = true;
        if (children[i]->get_v_size_flags() & size_flags::EXPAND) t.tall[row] = true;
    }
    return t;
}

namespace {
double total(const std::vector<double>& sizes, double gap) {
    // Without this the unsigned size() - 1 would wrap around.
    if (sizes.empty()) return 0;
    return std::accumulate(sizes.begin(), sizes.end(), 0.0) + gap * static_cast<double>(sizes.size() - 1);
}

// Spare room goes in equal parts to the tracks that expand, as far as that lets each keep its minimum.
void share(std::vector<double>& sizes, const std::vector<bool>& expands, double room) {
    double spare = room;
    std::size_t count = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (expands[i])
            ++count;
        else
            spare -= sizes[i];
    }
    if (count == 0) return;
    std::vector<bool> open = expands;
    bool settled = false;
    // A track whose minimum exceeds the equal part drops out, and the part is worked out anew for
    // the others. With minimums 50, 200 and 40, all expanding, and room 300, the part is 100; the
    // 200 drops out, leaving 100 / 2 = 50, so the result is 50, 200, 50. If the room is less than
    // the minimums need, every expanding track drops out and the sizes stay as they were.
    while (!settled && count > 0) {
        settled = true;
        const double each = spare / static_cast<double>(count);
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            if (open[i] && each < sizes[i]) {  // keeps its minimum, shares no more
                open[i] = false;
                spare -= sizes[i];
                --count;
                settled = false;
                break;
            }
        }
    }
    if (count == 0) return;
    const double each = spare / static_cast<double>(count);
    for (std::size_t i = 0; i < sizes.size(); ++i)
        if (open[i]) sizes[i] = each;
}
}  // namespace

Vec2 GridContainer::compute_minimum_size(Canvas& metrics) {
    const Tracks t = measure(metrics);
    return {total(t.widths, get_h_separation()), total(t.heights, get_v_separation())};
}

void GridContainer::arrange_children(Canvas& metrics) {
    Tracks t = measure(metrics);
    const double hgap = get_h_separation(), vgap = get_v_separation();
    if (t.widths.empty()) return;
    share(t.widths, t.wide, get_size().x - hgap * static_cast<double>(t.widths.size() - 1));
    share(t.heights, t.tall, get_size().y - vgap * static_cast<double>(t.heights.size() - 1));
    const std::vector<Control*> children = visible_child_controls();
    const std::size_t cols = t.widths.size();
    double y = 0;
    for (std::size_t row = 0; row < t.heights.size(); ++row) {
        double x = 0;
        for (std::size_t col = 0; col < cols; ++col) {
            const std::size_t i = row * cols + col;
            // The last row may be short; its remaining cells stay empty.
            if (i >= children.size()) break;
            fit_child_in_rect(*children[i], {x, y, t.widths[col], t.heights[row]});
            x += t.widths[col] + hgap;
        }
        y += t.heights[row] + vgap;
    }
}

}  // namespace engine
