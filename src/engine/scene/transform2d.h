// Transform2D: a 2x3 affine transform (two basis columns and an origin), the composition of node transforms.
// A plain value type. Screen space: x right, y down, so a positive rotation turns clockwise on screen.
#pragma once

#include "engine/core/variant.h"

namespace engine {

struct Transform2D {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    // Scale, then rotate, then translate.
    static Transform2D make(Vec2 position, double rotation, Vec2 scale);

    // (a * b) applies b first, then a: parent * local gives the global transform.
    Transform2D operator*(const Transform2D& o) const;
    Vec2 xform(Vec2 p) const { return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y}; }
    Vec2 basis_xform(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
    // The identity for a degenerate (zero-scale) transform, which has no inverse.
    Transform2D affine_inverse() const;
    double determinant() const { return x.x * y.y - x.y * y.x; }

    double get_rotation() const;
    // A mirrored transform reports a negative y scale.
    Vec2 get_scale() const;
    friend bool operator==(const Transform2D&, const Transform2D&) = default;
};

}  // namespace engine
