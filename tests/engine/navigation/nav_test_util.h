// Helpers shared by the navigation tests: a clearance check along a path that does not use the graph's own
// geometry, and the length of a path.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/variant.h"
#include "engine/render/rect2.h"

namespace nav_test {

struct Circle {
    engine::Vec2 center;
    double radius;
};

// How far a point is from the nearest obstacle (0 inside one).
inline double gap(engine::Vec2 p, const std::vector<engine::Rect2>& rects, const std::vector<Circle>& circles) {
    double best = 1e18;
    for (const auto& r : rects) {
        const double dx = std::max({r.x - p.x, 0.0, p.x - r.right()});
        const double dy = std::max({r.y - p.y, 0.0, p.y - r.bottom()});
        best = std::min(best, std::hypot(dx, dy));
    }
    for (const auto& c : circles) best = std::min(best, std::max(0.0, (p - c.center).length() - c.radius));
    return best;
}

// The smallest gap met along the path, sampled every half unit.
inline double min_gap(const std::vector<engine::Vec2>& path, const std::vector<engine::Rect2>& rects,
                      const std::vector<Circle>& circles = {}) {
    double best = 1e18;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const engine::Vec2 a = path[i], b = path[i + 1];
        const int steps = std::max(1, static_cast<int>((b - a).length() * 2));
        for (int s = 0; s <= steps; ++s) best = std::min(best, gap(a + (b - a) * (double(s) / steps), rects, circles));
    }
    return best;
}

inline double length(const std::vector<engine::Vec2>& path) {
    double sum = 0;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) sum += (path[i + 1] - path[i]).length();
    return sum;
}

}  // namespace nav_test
