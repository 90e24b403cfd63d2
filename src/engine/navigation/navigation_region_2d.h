// NavigationRegion2D: a map's walkable area. It holds the walkable outline (none: the whole plane), the
// obstacle shapes (polygons, rectangles, circles) and the agent radius, all in the node's own coordinates, and
// bakes them into a NavigationGraph on the first query after the shapes, the radius or the node's global
// transform changed. Agents find the region through its group, so a map just places one.
// In scene files: "outline": [[x, y], ...]; "obstacles": [{"polygon": [[x, y], ...]}, {"rect": [x, y, w, h]},
// {"center": [x, y], "radius": r}, ...]; "agent_radius": r. Circle radii assume a uniform scale.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/navigation/navigation_graph.h"
#include "engine/render/rect2.h"
#include "engine/scene/node2d.h"

namespace engine {

class NavigationRegion2D : public Node2D {
public:
    static constexpr const char* GROUP = "_navigation_region";

    NavigationRegion2D();
    explicit NavigationRegion2D(std::string name);

    static const ClassInfo& static_class_info();
    const ClassInfo& class_info() const override { return static_class_info(); }

    const std::vector<Vec2>& get_outline() const { return outline_; }
    void set_outline(std::vector<Vec2> outline);
    void add_obstacle_polygon(std::vector<Vec2> polygon);
    void add_obstacle_rect(const Rect2& rect);
    void add_obstacle_circle(Vec2 center, double radius);
    void clear_obstacles();
    double get_agent_radius() const { return agent_radius_; }
    void set_agent_radius(double radius);

    // The scene-file forms above; shapes that do not read are logged and skipped.
    ListPtr get_outline_list() const;
    void set_outline_list(ListPtr points);
    ListPtr get_obstacle_list() const;
    void set_obstacle_list(ListPtr obstacles);

    // The baked graph, in global coordinates.
    const NavigationGraph& get_graph();
    // Counts bakes, so agents can tell that their paths were planned on an older graph.
    std::uint64_t get_revision() const { return revision_; }

    std::vector<Vec2> find_path(Vec2 from, Vec2 to) { return get_graph().find_path(from, to); }
    Vec2 closest_walkable_point(Vec2 point) { return get_graph().closest_walkable_point(point); }

private:
    NavShapes global_shapes() const;

    std::vector<Vec2> outline_;
    std::vector<std::vector<Vec2>> polygons_;
    std::vector<NavCircle> circles_;
    double agent_radius_ = 0;

    NavigationGraph graph_;
    bool dirty_ = true;
    Transform2D baked_transform_;
    std::uint64_t revision_ = 0;
};

}  // namespace engine
