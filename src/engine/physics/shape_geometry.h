// Shape geometry for overlaps and sliding: a shape placed in the world (circle, rectangle or capsule) and the
// contact between two of them. Plain values, owned by whoever computes them (the physics world, per step).
// Circle pairs, the common case on the field, are solved here; other pairs go through Box2D's manifolds.
#pragma once

#include <optional>

#include "engine/core/variant.h"

namespace engine {

enum class ShapeKind { CIRCLE, RECTANGLE, CAPSULE };

struct PlacedShape {
    ShapeKind kind = ShapeKind::CIRCLE;
    Vec2 position;
    double rotation = 0;      // radians; unused by circles
    double radius = 0;        // circle, capsule ends
    Vec2 half_extents;        // rectangle
    double half_segment = 0;  // capsule: half of its straight part, along local y
    double bound = 0;         // radius of a circle around the shape, for quick rejection
    Vec2 box;                 // half size of the axis-aligned box around the shape
};

// A rectangle of `size`; a capsule of total `height` (ends included), standing along local y.
PlacedShape make_circle(Vec2 position, double radius);
PlacedShape make_rectangle(Vec2 position, double rotation, Vec2 size);
PlacedShape make_capsule(Vec2 position, double rotation, double radius, double height);

struct Contact {
    Vec2 normal;   // unit; moving `a` along it separates the shapes
    double depth;  // how far `a` must move along the normal; 0 when only touching
};

// Touching counts as a contact (depth 0).
std::optional<Contact> find_contact(const PlacedShape& a, const PlacedShape& b);
bool shapes_overlap(const PlacedShape& a, const PlacedShape& b);
// Whether the boxes around two shapes meet (a cheap test before the exact one).
inline bool boxes_meet(const PlacedShape& a, const PlacedShape& b) {
    const double dx = a.position.x - b.position.x;
    const double dy = a.position.y - b.position.y;
    return (dx < 0 ? -dx : dx) <= a.box.x + b.box.x && (dy < 0 ? -dy : dy) <= a.box.y + b.box.y;
}

}  // namespace engine
