// GraphView: the control that shows a GraphMap (the talent and ascension trees): nodes as round icons with
// their name and cost, links between them, which nodes are active or may be activated, the selected node
// and the point budget. Pointer input on a node is reported with its index and record; a drag pans the
// map (it follows the finger) and the wheel zooms around the pointer (the platform turns a pinch into wheel
// steps). Owns its GraphMap; created by scene files ("GraphView") or by code like any control.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/signal.h"
#include "engine/graph/graph_map.h"
#include "engine/graph/pan_zoom.h"
#include "engine/ui/control.h"

namespace engine {

class GraphView : public Control {
public:
    // Zoom factor per wheel step.
    static constexpr double WHEEL_ZOOM_STEP = 1.1;
    // View units of the content that panning always leaves in sight.
    static constexpr double KEEP_IN_SIGHT = 160;

    GraphView();

    static const ClassInfo& static_class_info();
    const ClassInfo& class_info() const override { return static_class_info(); }

    GraphMap& graph() { return graph_; }
    const GraphMap& graph() const { return graph_; }
    // Shorthands the pages use most.
    std::int64_t get_budget() const { return graph_.get_budget(); }
    void set_budget(std::int64_t points) { graph_.set_budget(points); }
    Vec2 get_root_position() const { return graph_.nodes().front().position; }
    void set_root_position(Vec2 position) { graph_.set_root_position(position); }

    // Graph units; the pointer hits a node within this radius, or within half a touch target on screen when
    // zoomed out so far that the node is smaller.
    double get_node_radius() const { return node_radius_; }
    void set_node_radius(double radius);

    const PanZoom& get_pan_zoom() const { return pan_zoom_; }
    double get_zoom() const { return pan_zoom_.zoom; }
    // Around the view's centre, held within [min_zoom, max_zoom].
    void set_zoom(double zoom);
    double get_min_zoom() const { return min_zoom_; }
    void set_min_zoom(double zoom);
    double get_max_zoom() const { return max_zoom_; }
    void set_max_zoom(double zoom);
    Vec2 get_pan() const { return pan_zoom_.offset; }
    void set_pan(Vec2 offset) { pan_zoom_.offset = offset; }
    // Zooms by wheel steps (positive: closer) keeping the graph point under `view_point` still.
    void zoom_steps(Vec2 view_point, double steps);
    // Pans so that a node sits in the middle of the view.
    void center_on(int index);

    // The node under a point of the view (local coordinates), or GraphMap::NONE. The nearest wins.
    int node_at(Vec2 view_point) const;
    // The node a left press picked last (drawn with a ring), or GraphMap::NONE.
    int get_selected() const { return selected_; }
    void set_selected(int index);

    // Shown in the budget badge before the number (empty: the badge shows the number alone).
    const std::string& get_budget_caption() const { return budget_caption_; }
    void set_budget_caption(const std::string& caption) { budget_caption_ = caption; }
    bool is_budget_shown() const { return show_budget_; }
    void set_budget_shown(bool shown) { show_budget_ = shown; }

    void gui_input(InputEvent& event) override;
    void process(double delta) override;

    // A mouse button pressed or released on a node (not the release that ends a pan): the event in view
    // coordinates, the node's index and its record (nullptr for the root).
    Signal<GraphView, const InputEvent&, int, GraphNodeDataPtr> node_input;

protected:
    void draw_control(Canvas& canvas) override;

private:
    // AVAILABLE may be activated now; REACHABLE hangs on an active node but the budget falls short.
    enum class Look { ROOT, ACTIVE, AVAILABLE, REACHABLE, LOCKED };
    Look look_of(const GraphNode& node) const;
    double hit_radius() const;
    // What panning keeps in sight: the nodes with their names below them.
    Rect2 content_rect() const;
    void hold_in_view();
    void draw_links(Canvas& canvas, const Rect2& visible) const;
    void draw_node(Canvas& canvas, const GraphNode& node) const;
    void draw_root(Canvas& canvas, const GraphNode& node) const;
    void draw_budget(Canvas& canvas) const;

    GraphMap graph_;
    PanZoom pan_zoom_;
    double node_radius_ = 64;
    double min_zoom_ = 0.35;
    double max_zoom_ = 2;
    int selected_ = GraphMap::NONE;
    int hovered_node_ = GraphMap::NONE;
    std::string budget_caption_ = "点数";
    bool show_budget_ = true;
    // The drag in progress: a left press armed it, motion beyond the drag threshold turned it into a pan.
    bool armed_ = false;
    bool panning_ = false;
    Vec2 press_at_{0, 0};
    double time_ = 0;  // drives the glow of nodes that may be activated
};

}  // namespace engine
