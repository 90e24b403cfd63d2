/*
 * Builds, combines, inverts and takes apart 2D affine transforms held as two basis columns and an
 * origin.
 */
#include "engine/scene/transform2d.h"

#include <cmath>

namespace engine {

Transform2D Transform2D::make(Vec2 position, double rotation, Vec2 scale) {
    const double c = std::cos(rotation);
    const double s = std::sin(rotation);
    return {{c * scale.x, s * scale.x}, {-s * scale.y, c * scale.y}, position};
}

Transform2D Transform2D::operator*(const Transform2D& o) const {
    return {basis_xform(o.x), basis_xform(o.y), xform(o.origin)};
}

Transform2D Transform2D::affine_inverse() const {
    const double det = determinant();
    if (det == 0) return {};
    const double inv = 1.0 / det;
    Transform2D t;
    t.x = {y.y * inv, -x.y * inv};
    t.y = {-y.x * inv, x.x * inv};
    // Uses the already inverted basis, so t.x and t.y must be set first.
    t.origin = t.basis_xform(Vec2{-origin.x, -origin.y});
    return t;
}

double Transform2D::get_rotation() const { return std::atan2(x.y, x.x); }

Vec2 Transform2D::get_scale() const {
    // A mirror on x also reads back on y: scale (-1, 1) returns (1, -1) with a half turn.
    const double sign = determinant() < 0 ? -1.0 : 1.0;
    return {x.length(), sign * y.length()};
}

}  // namespace engine
