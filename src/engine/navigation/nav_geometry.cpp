/*
 * Measures how close points and segments come, and tests polygons for containment, winding and
 * bounds, keeping no state. Segment distance first runs a touch test built from orientation signs
 * and compares endpoint distances only when that fails. Polygons close implicitly, the last vertex
 * joining the first.
 */
#include "engine/navigation/nav_geometry.h"

#include <algorithm>
#include <limits>

namespace engine::nav {

Vec2 closest_point_on_segment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const double len2 = dot(ab, ab);
    if (len2 <= 0) return a;
    // Clamping keeps the result on the segment: a (0,0), b (10,0), p (14,3) gives 140 / 100 = 1.4,
    // held to 1, so b.
    const double t = std::clamp(dot(p - a, ab) / len2, 0.0, 1.0);
    return a + ab * t;
}

namespace {

// Which side of line ab the point c lies on: +1, -1 or 0.
int side(Vec2 a, Vec2 b, Vec2 c) {
    const double s = cross(b - a, c - a);
    return (s > 0) - (s < 0);
}

// A bounding box test, enough only because callers have already found p collinear with ab.
bool on_segment(Vec2 a, Vec2 b, Vec2 p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

bool segments_touch(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const int d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
    if (d1 * d2 < 0 && d3 * d4 < 0) return true;
    return (d1 == 0 && on_segment(c, d, a)) || (d2 == 0 && on_segment(c, d, b)) || (d3 == 0 && on_segment(a, b, c)) ||
           (d4 == 0 && on_segment(a, b, d));
}

}  // namespace

double segment_segment_distance_squared(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    if (segments_touch(a, b, c, d)) return 0;
    // Segments that don't touch are nearest at an endpoint of one of them, so four distances
    // suffice.
    return std::min({point_segment_distance_squared(a, c, d), point_segment_distance_squared(b, c, d),
                     point_segment_distance_squared(c, a, b), point_segment_distance_squared(d, a, b)});
}

bool point_in_polygon(Vec2 p, const std::vector<Vec2>& polygon) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 a = polygon[i], b = polygon[j];
        // The uneven comparison skips horizontal edges, so the divisor is never zero, and counts a
        // vertex level with p once.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

double signed_area(const std::vector<Vec2>& polygon) {
    double sum = 0;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) sum += cross(polygon[j], polygon[i]);
    return sum / 2;
}

Box Box::around(const std::vector<Vec2>& points, double margin) {
    constexpr double INF = std::numeric_limits<double>::infinity();
    // Starts inverted so the first point sets both corners; with no points it stays inverted.
    Box box{{INF, INF}, {-INF, -INF}};
    for (Vec2 p : points) {
        box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
        box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
    }
    box.min = box.min - Vec2{margin, margin};
    box.max = box.max + Vec2{margin, margin};
    return box;
}

}  // namespace engine::nav
