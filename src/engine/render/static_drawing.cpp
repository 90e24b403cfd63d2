#include "engine/render/static_drawing.h"

#include <cmath>

namespace engine {

namespace {

// Transforms composed afresh each frame differ in the last bits; a hundred-thousandth of a pixel is no move.
constexpr double SAME = 1e-5;

bool near(double a, double b) { return std::fabs(a - b) <= SAME; }
bool near(Vec2 a, Vec2 b) { return near(a.x, b.x) && near(a.y, b.y); }

}  // namespace

std::optional<Vec2> common_slide(std::span<const StaticPiece> then, std::span<const StaticPiece> now) {
    if (then.size() != now.size() || then.empty()) return std::nullopt;
    const Vec2 slide = now[0].transform.origin - then[0].transform.origin;
    for (std::size_t i = 0; i < now.size(); ++i) {
        const StaticPiece& a = then[i];
        const StaticPiece& b = now[i];
        if (a.id != b.id || a.version != b.version || !(a.modulate == b.modulate)) return std::nullopt;
        if (!near(a.transform.x, b.transform.x) || !near(a.transform.y, b.transform.y)) return std::nullopt;
        if (!near(b.transform.origin - a.transform.origin, slide)) return std::nullopt;
    }
    return slide;
}

}  // namespace engine
