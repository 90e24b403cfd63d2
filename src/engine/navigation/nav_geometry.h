// Plane geometry the navigation graph is built from: distances between points and segments, point in polygon,
// polygon orientation. Plain functions over Vec2; the y axis may point either way, only consistency matters.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/variant.h"

namespace engine::nav {

inline double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline double cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline double distance_squared(Vec2 a, Vec2 b) { return dot(a - b, a - b); }
inline double distance(Vec2 a, Vec2 b) { return (a - b).length(); }

// The point of segment ab nearest to p.
Vec2 closest_point_on_segment(Vec2 p, Vec2 a, Vec2 b);
inline double point_segment_distance_squared(Vec2 p, Vec2 a, Vec2 b) {
    return distance_squared(p, closest_point_on_segment(p, a, b));
}
inline double point_segment_distance(Vec2 p, Vec2 a, Vec2 b) { return distance(p, closest_point_on_segment(p, a, b)); }
// Zero when the segments touch or cross. Squared: the hot tests compare against a squared clearance.
double segment_segment_distance_squared(Vec2 a, Vec2 b, Vec2 c, Vec2 d);

// Even-odd rule; points exactly on an edge may fall either way (callers keep a margin from edges).
bool point_in_polygon(Vec2 p, const std::vector<Vec2>& polygon);
// Shoelace sum: positive for one winding, negative for the other, zero for a degenerate polygon.
double signed_area(const std::vector<Vec2>& polygon);

// An axis-aligned box, used to skip shapes far from a query.
struct Box {
    Vec2 min{0, 0};
    Vec2 max{0, 0};
    static Box around(const std::vector<Vec2>& points, double margin);
    static Box around(Vec2 a, Vec2 b, double margin = 0) {
        return {{std::min(a.x, b.x) - margin, std::min(a.y, b.y) - margin},
                {std::max(a.x, b.x) + margin, std::max(a.y, b.y) + margin}};
    }
    bool overlaps(const Box& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
};

}  // namespace engine::nav
