/*
 * Builds placed shapes with their bounding circle and box filled in, and works out how two of them
 * touch. find_contact drops distant pairs by those two bounds, then solves circle pairs and
 * circles against rectangles in doubles and hands the rest to Box2D. On each path the normal
 * points from `b` to `a`. The quick rejection relies on `bound` and `box`, so a shape whose size
 * or rotation changes needs them computed again, as the make functions do. Nothing is kept between
 * calls.
 */
#include "engine/physics/shape_geometry.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>
#include <variant>

namespace engine {

namespace {

// A capsule is a rounded box this thin; Box2D welds hull points closer than half its linear slop.
constexpr float CAPSULE_CORE_HALF_WIDTH = 0.05f;

double bound_of_box(Vec2 half) { return std::sqrt(half.x * half.x + half.y * half.y); }

// The axis-aligned half size of a box of half size `half` turned by `rotation`.
Vec2 turned_box(Vec2 half, double rotation) {
    if (rotation == 0) return half;
    // Absolute values add the reach of both sides whatever the angle's quadrant. Half size {3, 1}
    // at a quarter turn has c = 0 and s = 1, which gives {1, 3}.
    const double c = std::abs(std::cos(rotation));
    const double s = std::abs(std::sin(rotation));
    return {half.x * c + half.y * s, half.x * s + half.y * c};
}

// Box2D works in floats: both shapes go relative to `origin` (the first shape's place) to keep precision.
struct Box2dShape {
    std::variant<b2CircleShape, b2PolygonShape> shape;
    b2Transform transform;
    // The reference points into this object's variant, so it is good only while the object lives
    // and `shape` is not reassigned.
    const b2Shape& base() const {
        return std::visit([](const auto& s) -> const b2Shape& { return s; }, shape);
    }
    bool is_circle() const { return std::holds_alternative<b2CircleShape>(shape); }
};

// The subtraction happens in doubles, before narrowing: near 100000 a float moves in steps of
// about 0.008. Both shapes of a pair must be given the same origin, or their distance is lost.
Box2dShape to_box2d(const PlacedShape& s, Vec2 origin) {
    Box2dShape out;
    const Vec2 p = s.position - origin;
    out.transform.Set(b2Vec2(static_cast<float>(p.x), static_cast<float>(p.y)), static_cast<float>(s.rotation));
    if (s.kind == ShapeKind::CIRCLE) {
        b2CircleShape circle;
        circle.m_radius = static_cast<float>(s.radius);
        out.shape = circle;
        return out;
    }
    b2PolygonShape polygon;
    if (s.kind == ShapeKind::RECTANGLE) {
        polygon.SetAsBox(static_cast<float>(s.half_extents.x), static_cast<float>(s.half_extents.y));
        // Box2D gives polygons a small skin radius by default; left in, it would count in the
        // separation and rectangles would touch early.
        polygon.m_radius = 0;
    } else {
        // The radius rounds the thin core on all sides. With radius 10 and half_segment 5 the ends
        // reach 15 from the centre along local y.
        polygon.SetAsBox(CAPSULE_CORE_HALF_WIDTH, static_cast<float>(s.half_segment));
        polygon.m_radius = static_cast<float>(s.radius);
    }
    out.shape = polygon;
    return out;
}

std::optional<Contact> circles(const PlacedShape& a, const PlacedShape& b) {
    const double dx = a.position.x - b.position.x;
    const double dy = a.position.y - b.position.y;
    const double reach = a.radius + b.radius;
    const double d2 = dx * dx + dy * dy;
    // Comparing squares spares misses the root. Equality goes on, so circles that just touch give
    // depth 0. Radii 3 and 4 with centres {3, 4} apart have d = 5: normal {0.6, 0.8}, depth 2.
    if (d2 > reach * reach) return std::nullopt;
    const double d = std::sqrt(d2);
    if (d == 0) return Contact{{0, -1}, reach};  // same centre: any way out will do, up is the usual one
    return Contact{{dx / d, dy / d}, reach - d};
}

// A circle against a rectangle, solved in the rectangle's frame; `circle_first` tells which one is `a`.
std::optional<Contact> circle_and_rectangle(const PlacedShape& circle, const PlacedShape& box, bool circle_first) {
    const double c = std::cos(box.rotation);
    const double s = std::sin(box.rotation);
    const Vec2 d = circle.position - box.position;
    // Turning the offset by the opposite angle makes the box axis-aligned, so the nearest point is
    // a plain clamp on each axis.
    const Vec2 local{c * d.x + s * d.y, -s * d.x + c * d.y};
    const Vec2 h = box.half_extents;
    const Vec2 nearest{std::clamp(local.x, -h.x, h.x), std::clamp(local.y, -h.y, h.y)};
    Vec2 normal;
    double depth;
    if (nearest == local) {  // the centre is inside: out through the nearest side
        // With half size {10, 4} and the centre at {8, 1} the gaps are 2 and 3, so the circle
        // leaves along x by 2 plus its radius. Equal gaps go to y. A centre right on a side lands
        // here too, which keeps a zero length out of the division below.
        const double gap_x = h.x - std::abs(local.x);
        const double gap_y = h.y - std::abs(local.y);
        if (gap_x < gap_y) {
            normal = {local.x < 0 ? -1.0 : 1.0, 0};
            depth = gap_x + circle.radius;
        } else {
            normal = {0, local.y < 0 ? -1.0 : 1.0};
            depth = gap_y + circle.radius;
        }
    } else {
        const Vec2 away = local - nearest;
        const double d2 = away.x * away.x + away.y * away.y;
        if (d2 > circle.radius * circle.radius) return std::nullopt;
        const double length = std::sqrt(d2);
        normal = away * (1.0 / length);
        depth = circle.radius - length;
    }
    // Back to the world; the normal points from the rectangle to the circle.
    Vec2 world{c * normal.x - s * normal.y, s * normal.x + c * normal.y};
    // A contact's normal must point towards `a`, so it turns round when the rectangle is `a`.
    if (!circle_first) world = world * -1.0;
    return Contact{world, depth};
}

// Box2D's manifold between A and B, with its normal turned to point from B to A.
std::optional<Contact> manifold_contact(const Box2dShape& a, const Box2dShape& b) {
    b2Manifold m;
    bool from_b = false;  // the manifold's normal points from B to A (B was the manifold's first shape)
    if (a.is_circle() && b.is_circle()) {
        b2CollideCircles(&m, &std::get<b2CircleShape>(a.shape), a.transform, &std::get<b2CircleShape>(b.shape),
                         b.transform);
    } else if (a.is_circle()) {
        // Box2D takes the polygon first here, so the pair is swapped and from_b remembers it for
        // the normal.
        b2CollidePolygonAndCircle(&m, &std::get<b2PolygonShape>(b.shape), b.transform,
                                  &std::get<b2CircleShape>(a.shape), a.transform);
        from_b = true;
    } else if (b.is_circle()) {
        b2CollidePolygonAndCircle(&m, &std::get<b2PolygonShape>(a.shape), a.transform,
                                  &std::get<b2CircleShape>(b.shape), b.transform);
    } else {
        b2CollidePolygons(&m, &std::get<b2PolygonShape>(a.shape), a.transform, &std::get<b2PolygonShape>(b.shape),
                          b.transform);
    }
    if (m.pointCount == 0) return std::nullopt;
    const Box2dShape& first = from_b ? b : a;
    const Box2dShape& second = from_b ? a : b;
    b2WorldManifold world;
    // Transforms and radii must come in the order of the collide call, because the manifold is
    // stored relative to its first shape.
    world.Initialize(&m, first.transform, first.base().m_radius, second.transform, second.base().m_radius);
    // Two points can lie at different depths; the smallest separation is the deepest one.
    float separation = world.separations[0];
    for (int i = 1; i < m.pointCount; ++i) separation = std::min(separation, world.separations[i]);
    // Box2D's normal runs from its first shape to its second, which is already B to A after a swap
    // and needs turning otherwise.
    const double sign = from_b ? 1.0 : -1.0;
    return Contact{{sign * world.normal.x, sign * world.normal.y}, std::max(0.0, -static_cast<double>(separation))};
}

}  // namespace

PlacedShape make_circle(Vec2 position, double radius) {
    PlacedShape s;
    s.kind = ShapeKind::CIRCLE;
    s.position = position;
    s.radius = radius;
    s.bound = radius;
    s.box = {radius, radius};
    return s;
}

PlacedShape make_rectangle(Vec2 position, double rotation, Vec2 size) {
    PlacedShape s;
    s.kind = ShapeKind::RECTANGLE;
    s.position = position;
    s.rotation = rotation;
    s.half_extents = {size.x / 2, size.y / 2};
    s.bound = bound_of_box(s.half_extents);
    s.box = turned_box(s.half_extents, rotation);
    return s;
}

PlacedShape make_capsule(Vec2 position, double rotation, double radius, double height) {
    // Radius 10 and height 40 give a half segment of 10 and a bound of 20. A height of twice the
    // radius or less leaves no straight part, so the shape becomes a circle of that radius.
    const double half_segment = std::max(0.0, height / 2 - radius);
    if (half_segment == 0) return make_circle(position, radius);
    PlacedShape s;
    s.kind = ShapeKind::CAPSULE;
    s.position = position;
    s.rotation = rotation;
    s.radius = radius;
    s.half_segment = half_segment;
    s.bound = half_segment + radius;
    // Only the straight part turns; the round ends add the radius on both axes. Half segment 10
    // and radius 10 at a quarter turn give {20, 10}.
    const Vec2 turned = turned_box({0, half_segment}, rotation);
    s.box = {turned.x + radius, turned.y + radius};
    return s;
}

std::optional<Contact> find_contact(const PlacedShape& a, const PlacedShape& b) {
    const double dx = a.position.x - b.position.x;
    const double dy = a.position.y - b.position.y;
    const double reach = a.bound + b.bound;
    if (dx * dx + dy * dy > reach * reach || !boxes_meet(a, b)) return std::nullopt;
    if (a.kind == ShapeKind::CIRCLE && b.kind == ShapeKind::CIRCLE) return circles(a, b);
    if (a.kind == ShapeKind::CIRCLE && b.kind == ShapeKind::RECTANGLE) return circle_and_rectangle(a, b, true);
    if (a.kind == ShapeKind::RECTANGLE && b.kind == ShapeKind::CIRCLE) return circle_and_rectangle(b, a, false);
    // Taking a's position as origin puts `a` at zero and leaves `b` with just the offset between
    // them.
    return manifold_contact(to_box2d(a, a.position), to_box2d(b, a.position));
}

// Circle pairs are answered without root or normal, and by the same limit as find_contact, so
// touching counts in both.
bool shapes_overlap(const PlacedShape& a, const PlacedShape& b) {
    if (a.kind == ShapeKind::CIRCLE && b.kind == ShapeKind::CIRCLE) {
        const double dx = a.position.x - b.position.x;
        const double dy = a.position.y - b.position.y;
        const double reach = a.radius + b.radius;
        return dx * dx + dy * dy <= reach * reach;
    }
    return find_contact(a, b).has_value();
}

}  // namespace engine
