/*
 * Bakes map shapes into solids, circles, nodes and links, then answers clearance and path queries
 * from them. The constructor's order matters: add_chain tests each node with is_walkable, so every
 * solid and circle must be in place before the first node, and linking needs the complete node
 * list. Points are judged by is_walkable and lines by edges_clear, both comparing squared
 * distances with the clearance less EPS. find_path moves its ends onto walkable ground, tries the
 * straight line, and searches the links only when that fails.
 */
#include "engine/navigation/navigation_graph.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <queue>

namespace engine {

using nav::Box;
using nav::cross;
using nav::distance;
using nav::dot;

namespace {

constexpr double EPS = 1e-7;
constexpr double INF = std::numeric_limits<double>::infinity();
// Corners are rounded with pieces of at most a quarter turn; circles with eight.
constexpr double MAX_CORNER_PIECE = std::numbers::pi / 2;
constexpr int CIRCLE_PIECES = 8;

Vec2 normalized(Vec2 v) {
    const double len = v.length();
    // A zero vector has no direction and falls back to +x, so a point exactly at a circle's centre
    // still gets a definite place on its rim.
    return len > 0 ? v * (1 / len) : Vec2{1, 0};
}
// The side of an edge direction that the free area lies on (the solid is on the left).
Vec2 free_normal(Vec2 direction) { return normalized({direction.y, -direction.x}); }
double square(double v) { return v * v; }
Vec2 rotated(Vec2 v, double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

NavigationGraph::NavigationGraph(const NavShapes& shapes, double agent_radius)
    : clearance_(std::max(agent_radius, MIN_CLEARANCE)) {
    // The outline's solid is its outside, a polygon's its inside. Fewer than three outline points
    // leave the area unbounded.
    if (shapes.outline.size() >= 3) add_solid(shapes.outline, false);
    for (const auto& polygon : shapes.polygons) add_solid(polygon, true);
    for (const NavCircle& circle : shapes.circles)
        if (circle.radius > 0) circles_.push_back(circle);

    const double reach = clearance_ + NODE_SLACK;
    for (const Solid& solid : solids_) add_corner_nodes(solid);
    for (const NavCircle& circle : circles_) {
        std::vector<Vec2> chain;
        // Eight pieces of 45° put the nodes at 22.5°, 67.5° and so on, each 1 / cos(22.5°) ≈ 1.08
        // times the given radius from the centre.
        add_arc_nodes(circle.center, circle.radius + reach, {1, 0}, 2 * std::numbers::pi, CIRCLE_PIECES, chain);
        add_chain(chain);
    }

    links_.resize(nodes_.size());
    // Each pair is tested once and linked both ways. The cheap tangent tests run first, so that
    // most of the work in edges_clear is spent on useful pairs.
    for (int i = 0; i < static_cast<int>(nodes_.size()); ++i)
        for (int j = i + 1; j < static_cast<int>(nodes_.size()); ++j)
            if (is_tangent(nodes_[i], j) && is_tangent(nodes_[j], i) && edges_clear(nodes_[i], nodes_[j])) {
                const double cost = distance(nodes_[i], nodes_[j]);
                links_[i].push_back({j, cost});
                links_[j].push_back({i, cost});
            }
}

// Stores a shape with its solid side on the left: obstacles with negative area and outlines with
// positive area are reversed. free_normal and the corner test in add_corner_nodes rely on this
// winding. Shapes with almost no area are dropped.
void NavigationGraph::add_solid(std::vector<Vec2> points, bool inside_is_solid) {
    const double area = nav::signed_area(points);
    if (points.size() < 3 || std::fabs(area) < EPS) return;
    // Positive area puts the inside on the left of each edge.
    if ((area > 0) != inside_is_solid) std::reverse(points.begin(), points.end());
    std::vector<Edge> edges;
    // `j` trails `i`, so the first edge closes the shape from its last point to its first.
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
        edges.push_back({points[j], points[i], Box::around(points[j], points[i], clearance_)});
    // The box must be taken before the next line moves `points` away.
    const Box box = Box::around(points, clearance_);
    solids_.push_back({std::move(points), std::move(edges), box, inside_is_solid});
}

void NavigationGraph::add_corner_nodes(const Solid& solid) {
    const auto& p = solid.points;
    const double reach = clearance_ + NODE_SLACK;
    std::vector<Vec2> chain;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec2 prev = p[(i + p.size() - 1) % p.size()], v = p[i], next = p[(i + 1) % p.size()];
        const Vec2 in = v - prev, out = next - v;
        // A turn towards the solid makes a corner that sticks out into the free area.
        const double turn = std::atan2(cross(in, out), dot(in, out));
        // Straight runs and turns away from the solid need no node, since a shortest path does not
        // bend there.
        if (turn <= EPS) continue;
        // Subtracting EPS keeps a right angle that rounds slightly high at one piece; a 135° turn
        // gives ceil(1.5) = 2.
        const int pieces = static_cast<int>(std::ceil(turn / MAX_CORNER_PIECE - EPS));
        add_arc_nodes(v, reach, free_normal(in), turn, std::max(pieces, 1), chain);
    }
    // One chain covers the whole shape, so a node's neighbour may sit at the next corner. A lone
    // node is its own neighbour on both sides, which makes is_tangent accept every line to it.
    add_chain(chain);
}

// Corners of the polygon drawn around an arc: each piece's outer edge touches the arc, so the segment joining
// two neighbouring corners keeps the arc's radius from its centre.
void NavigationGraph::add_arc_nodes(Vec2 center, double radius, Vec2 from_dir, double sweep, int pieces,
                                    std::vector<Vec2>& chain) {
    const double piece = sweep / pieces;
    const double out = radius / std::cos(piece / 2);
    // Adding 0.5 aims each corner at the middle of its piece.
    for (int i = 0; i < pieces; ++i) chain.push_back(center + rotated(from_dir, piece * (i + 0.5)) * out);
}

// Nodes that another shape covers are dropped; their places still tell their neighbours' tangents.
void NavigationGraph::add_chain(const std::vector<Vec2>& chain) {
    for (std::size_t k = 0; k < chain.size(); ++k) {
        if (!is_walkable(chain[k])) continue;
        nodes_.push_back(chain[k]);
        around_.emplace_back(chain[(k + chain.size() - 1) % chain.size()], chain[(k + 1) % chain.size()]);
    }
}

bool NavigationGraph::is_tangent(Vec2 from, int node) const {
    const Vec2 v = nodes_[node], line = v - from;
    const double before = cross(line, around_[node].first - from), after = cross(line, around_[node].second - from);
    // Equal signs mean both neighbours lie on one side of the line; zero, a neighbour on the line
    // itself, passes too. From (0, 0) to a node at (10, 0), neighbours at (10, 5) and (12, 3) give
    // 50 and 30 and pass, while (10, -5) in place of the second gives -50 and fails.
    return before * after >= 0;
}

bool NavigationGraph::is_walkable(Vec2 point) const {
    const Box at{point, point};
    const double within = square(clearance_ - EPS);
    for (const Solid& solid : solids_) {
        // Only obstacles may be skipped by box: a point far outside the outline's box is in the
        // solid, not clear of it.
        if (solid.inside_is_solid && !solid.box.overlaps(at)) continue;
        if (nav::point_in_polygon(point, solid.points) == solid.inside_is_solid) return false;
        for (const Edge& e : solid.edges)
            if (e.box.overlaps(at) && nav::point_segment_distance_squared(point, e.a, e.b) < within) return false;
    }
    for (const NavCircle& circle : circles_)
        if (nav::distance_squared(point, circle.center) < square(circle.radius + clearance_ - EPS)) return false;
    return true;
}

// Looks at edges only, so a segment deep inside a solid would pass; the ends have to be known
// walkable. From a walkable end, a line can enter a solid only by crossing an edge, at distance
// zero.
bool NavigationGraph::edges_clear(Vec2 a, Vec2 b) const {
    const Box span = Box::around(a, b);
    const double within = square(clearance_ - EPS);
    for (const Solid& solid : solids_) {
        if (solid.inside_is_solid && !solid.box.overlaps(span)) continue;
        for (const Edge& e : solid.edges)
            if (e.box.overlaps(span) && nav::segment_segment_distance_squared(a, b, e.a, e.b) < within) return false;
    }
    for (const NavCircle& circle : circles_)
        if (nav::point_segment_distance_squared(circle.center, a, b) < square(circle.radius + clearance_ - EPS))
            return false;
    return true;
}

bool NavigationGraph::is_segment_clear(Vec2 a, Vec2 b) const {
    return is_walkable(a) && is_walkable(b) && edges_clear(a, b);
}

double NavigationGraph::segment_room(Vec2 a, Vec2 b) const {
    // The rounding of the square roots is far below this.
    constexpr double ROOM_SLACK = 1e-6;
    // No box test here: the nearest edge counts even when it is far away. Without shapes the room
    // is infinite.
    double room = INF;
    for (const Solid& solid : solids_)
        for (const Edge& e : solid.edges)
            room = std::min(room, std::sqrt(nav::segment_segment_distance_squared(a, b, e.a, e.b)) - clearance_);
    for (const NavCircle& circle : circles_)
        room = std::min(
            room, std::sqrt(nav::point_segment_distance_squared(circle.center, a, b)) - circle.radius - clearance_);
    // EPS is added because edges_clear tolerates that much less than the clearance. With clearance
    // 0.5 and the nearest edge 3 away, the result is 2.5 - 9e-7.
    return room + EPS - ROOM_SLACK;
}

Vec2 NavigationGraph::closest_walkable_point(Vec2 point) const {
    if (is_walkable(point)) return point;
    const double reach = clearance_ + NODE_SLACK;
    // Nodes are walkable already, so the fallback to `point` is reached only in a graph without
    // nodes.
    std::vector<Vec2> candidates = nodes_;
    for (const Solid& solid : solids_)
        for (const Edge& e : solid.edges)
            candidates.push_back(nav::closest_point_on_segment(point, e.a, e.b) + free_normal(e.b - e.a) * reach);
    for (const NavCircle& circle : circles_)
        candidates.push_back(circle.center + normalized(point - circle.center) * (circle.radius + reach));
    std::sort(candidates.begin(), candidates.end(),
              [point](Vec2 l, Vec2 r) { return nav::distance_squared(point, l) < nav::distance_squared(point, r); });
    // A point pushed off one edge may land too close to another shape, so each candidate is
    // tested, nearest first.
    for (Vec2 c : candidates)
        if (is_walkable(c)) return c;
    return point;
}

std::vector<NavigationGraph::Link> NavigationGraph::visible_nodes(Vec2 point) const {
    std::vector<Link> seen;
    // The tangent test applies at the node only, as a free query point has no neighbours of its
    // own.
    for (std::size_t i = 0; i < nodes_.size(); ++i)
        if (is_tangent(point, static_cast<int>(i)) && edges_clear(point, nodes_[i]))
            seen.push_back({static_cast<int>(i), distance(point, nodes_[i])});
    return seen;
}

std::vector<Vec2> NavigationGraph::find_path(Vec2 from, Vec2 to) const {
    const Vec2 start = closest_walkable_point(from);
    const Vec2 goal = closest_walkable_point(to);
    if (edges_clear(start, goal)) return {start, goal};

    // A* over the nodes; index n is the goal, -1 in `prev` the start.
    const int n = static_cast<int>(nodes_.size());
    // `to_goal` holds each node's last hop to the goal, so a query never has to alter the shared
    // links.
    std::vector<double> cost(n + 1, INF), to_goal(n, INF);
    std::vector<int> prev(n + 1, -1);
    std::vector<char> settled(n + 1, 0);
    for (const Link& l : visible_nodes(goal)) to_goal[l.to] = l.cost;
    using Entry = std::pair<double, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    auto relax = [&](int node, double c, int from_node) {
        if (c >= cost[node]) return;
        cost[node] = c;
        prev[node] = from_node;
        // The straight distance to the goal never exceeds the remaining path, so the search stays
        // exact. Older, dearer entries stay queued and are skipped once their node is settled.
        open.push({c + (node == n ? 0 : distance(nodes_[node], goal)), node});
    };
    for (const Link& l : visible_nodes(start)) relax(l.to, l.cost, -1);
    while (!open.empty()) {
        const int u = open.top().second;
        open.pop();
        if (settled[u]) continue;
        settled[u] = 1;
        // Stop when the goal is taken out, not when first reached: with the goal queued at 12, a
        // node with estimate 10 may still lead to it at 11.
        if (u == n) break;
        for (const Link& l : links_[u]) relax(l.to, cost[u] + l.cost, u);
        if (to_goal[u] < INF) relax(n, cost[u] + to_goal[u], u);
    }

    int last = n;
    if (!settled[n]) {
        // Unreachable: stop at the reachable node nearest to the goal (of equally near ones, the one reached
        // sooner), unless the start is nearer still.
        last = -1;
        double best = distance(start, goal);
        // The queue has run dry here, so the settled nodes are exactly the reachable ones.
        for (int i = 0; i < n; ++i) {
            if (!settled[i]) continue;
            const double d = distance(nodes_[i], goal);
            // The `last != -1` check keeps cost[-1] from being read and lets the start win a tie.
            if (d < best - EPS || (d < best + EPS && last != -1 && cost[i] < cost[last])) {
                best = std::min(best, d);
                last = i;
            }
        }
    }
    std::vector<Vec2> path;
    // Walks back from the end; with `last` at -1 the path is just the start.
    for (int at = last; at != -1; at = prev[at]) path.push_back(at == n ? goal : nodes_[at]);
    path.push_back(start);
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace engine
