// NavigationGraph: the walkable area of one map, baked for path queries. The area is the inside of an outline
// (or the whole plane without one) minus obstacle polygons and circles, shrunk by the agent radius so a path's
// points keep that much room. Paths are shortest paths over a visibility graph: around each corner that sticks
// into the walkable area sit a few graph nodes just outside the shrunk area's edge; nodes that see each other
// are joined once at bake time, and a query joins its two end points to the nodes they see; only lines that
// touch a shape's corner from outside (tangents) are tried, since a shortest path bends at no other.
// Why a visibility graph and not a grid: a map has ~10 obstacles, so the graph has ~100 nodes; paths come out
// straight and shortest without string-pulling, and the graph is independent of the map's size.
// Immutable after construction, so one graph may serve every agent on the map.
#pragma once

#include <vector>

#include "engine/core/variant.h"
#include "engine/navigation/nav_geometry.h"

namespace engine {

struct NavCircle {
    Vec2 center{0, 0};
    double radius = 0;
};

// The shapes of a map, all in one (global) space.
struct NavShapes {
    std::vector<Vec2> outline;  // empty: no bound
    std::vector<std::vector<Vec2>> polygons;
    std::vector<NavCircle> circles;
};

class NavigationGraph {
public:
    // Paths keep at least this much room even for a zero agent radius, so touching an edge never counts as
    // passing it.
    static constexpr double MIN_CLEARANCE = 0.5;
    // Graph nodes sit this much farther out than the clearance, so the lines between them stay clear.
    static constexpr double NODE_SLACK = 0.5;

    // Everything walkable: every path is a straight line.
    NavigationGraph() = default;
    NavigationGraph(const NavShapes& shapes, double agent_radius);

    double clearance() const { return clearance_; }
    bool is_walkable(Vec2 point) const;
    // Both ends walkable and the whole segment keeps the clearance.
    bool is_segment_clear(Vec2 a, Vec2 b) const;
    // For a clear segment: how far its end `b` may move with the segment staying clear (every point of the
    // moved segment lies within that move of the old one), a little less for rounding.
    double segment_room(Vec2 a, Vec2 b) const;
    // The point itself when walkable, else the nearest walkable point found just outside the nearest shape
    // edges; the point itself again when the area is empty.
    Vec2 closest_walkable_point(Vec2 point) const;
    // From (the walkable point nearest to) `from` to (the one nearest to) `to`, both ends included. When no
    // path joins them, the path ends at the reachable graph node nearest to `to` (or is just the start).
    std::vector<Vec2> find_path(Vec2 from, Vec2 to) const;

    const std::vector<Vec2>& nodes() const { return nodes_; }

private:
    struct Edge {
        Vec2 a, b;
        nav::Box box;  // grown by the clearance
    };
    struct Solid {
        std::vector<Vec2> points;  // wound so that the solid side is on the left of each edge
        std::vector<Edge> edges;   // points[i - 1] → points[i]
        nav::Box box;              // grown by the clearance
        bool inside_is_solid = true;
    };
    struct Link {
        int to;
        double cost;
    };

    void add_solid(std::vector<Vec2> points, bool inside_is_solid);
    void add_corner_nodes(const Solid& solid);
    static void add_arc_nodes(Vec2 center, double radius, Vec2 from_dir, double sweep, int pieces,
                              std::vector<Vec2>& chain);
    void add_chain(const std::vector<Vec2>& chain);
    bool is_tangent(Vec2 from, int node) const;
    bool edges_clear(Vec2 a, Vec2 b) const;
    std::vector<Link> visible_nodes(Vec2 point) const;

    double clearance_ = MIN_CLEARANCE;
    std::vector<Solid> solids_;
    std::vector<NavCircle> circles_;
    std::vector<Vec2> nodes_;
    // Each node's neighbours around its shape. A shortest path only bends at a node its lines touch from
    // outside (both neighbours on one side), which skips about half the visibility tests.
    std::vector<std::pair<Vec2, Vec2>> around_;
    std::vector<std::vector<Link>> links_;
};

}  // namespace engine
