/*
 * Turns a node's shape settings into placed geometry for the physics world and draws the debug
 * outline. On entering the tree the shape joins its parent's list if the parent is a collision
 * object, and keeps a pointer to it. Later edits and moves are passed through that pointer to the
 * owner and on to the world, which calls placed_under when it next refreshes. Without an owner the
 * settings are stored and nothing is notified.
 */
#include "engine/physics/collision_shape_2d.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/collision_object_2d.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/render/canvas.h"
#include "engine/scene/scene_tree.h"

namespace engine {

namespace {
constexpr struct {
    ShapeKind kind;
    const char* name;
} SHAPE_NAMES[] = {{ShapeKind::CIRCLE, "circle"}, {ShapeKind::RECTANGLE, "rectangle"}, {ShapeKind::CAPSULE, "capsule"}};

const Color DEBUG_COLOR{0.3, 0.7, 1.0, 0.8};
const Color DEBUG_DISABLED_COLOR{0.6, 0.6, 0.6, 0.5};
}  // namespace

const ClassInfo& CollisionShape2D::static_class_info() {
    static const ClassInfo info = std::move(
        ClassInfo("CollisionShape2D", &Node2D::static_class_info())
            .property("shape", &CollisionShape2D::get_shape, &CollisionShape2D::set_shape)
            .property("radius", &CollisionShape2D::get_radius, &CollisionShape2D::set_radius)
            .property("size", &CollisionShape2D::get_size, &CollisionShape2D::set_size)
            .property("height", &CollisionShape2D::get_height, &CollisionShape2D::set_height)
            .property("disabled", &CollisionShape2D::is_disabled, &CollisionShape2D::set_disabled)
            .property("debug_visible", &CollisionShape2D::is_debug_visible, &CollisionShape2D::set_debug_visible));
    return info;
}

std::string CollisionShape2D::get_shape() const {
    for (const auto& n : SHAPE_NAMES)
        if (n.kind == kind_) return n.name;
    return {};
}

void CollisionShape2D::set_shape(std::string name) {
    for (const auto& n : SHAPE_NAMES) {
        if (name == n.name) {
            set_shape_kind(n.kind);
            return;
        }
    }
    log_warn("{}: 未知的碰撞形状 {}", get_name(), name);
}

void CollisionShape2D::set_radius(double radius) {
    // The negated comparison refuses NaN as well as negative values; zero passes.
    if (!(radius >= 0)) {
        log_warn("{}: 半径不能为负 ({})", get_name(), radius);
        return;
    }
    radius_ = radius;
    changed();
}

void CollisionShape2D::set_size(Vec2 size) {
    if (!(size.x >= 0 && size.y >= 0)) {
        log_warn("{}: 尺寸不能为负 ({}, {})", get_name(), size.x, size.y);
        return;
    }
    size_ = size;
    changed();
}

void CollisionShape2D::set_height(double height) {
    if (!(height >= 0)) {
        log_warn("{}: 高度不能为负 ({})", get_name(), height);
        return;
    }
    height_ = height;
    changed();
}

void CollisionShape2D::set_disabled(bool disabled) {
    // Asking again for the state already asked for changes nothing (weapons are disarmed after every swing).
    if (disabled == asked_disabled_) return;
    // The request is remembered apart from disabled_. Asked for true and then false within one
    // frame, disabled_ is still false, so testing it would drop the second request and leave the
    // first one pending.
    asked_disabled_ = disabled;
    if (is_inside_tree() && get_tree()->is_in_frame()) {
        call_deferred([this, disabled] {
            disabled_ = disabled;
            changed();
        });
        return;
    }
    disabled_ = disabled;
    changed();
}

void CollisionShape2D::set_shape_kind(ShapeKind kind) {
    kind_ = kind;
    changed();
}

void CollisionShape2D::global_transform_changed() {
    // The owner marks itself as moved as a whole, so its other enabled shapes are placed again
    // along with this one.
    if (owner_object_) owner_object_->global_transform_changed();
}

// Unlike a move, this also makes the world's solid lists stale, so a resize or switch shows in the
// next solid_shapes call, even within the same step.
void CollisionShape2D::changed() {
    if (owner_object_) owner_object_->shape_changed();
}

PlacedShape CollisionShape2D::placed_at(const Transform2D& global) const {
    switch (kind_) {
        case ShapeKind::CIRCLE:
            return make_circle(global.origin, radius_);
        case ShapeKind::RECTANGLE:
            return make_rectangle(global.origin, global.get_rotation(), size_);
        case ShapeKind::CAPSULE:
            return make_capsule(global.origin, global.get_rotation(), radius_, height_);
    }
    // Reached when kind_ holds a value outside the enum, which is then treated as a circle.
    return make_circle(global.origin, radius_);
}

PlacedShape CollisionShape2D::placed_under(const Transform2D& parent_global) const {
    // A circle needs only its centre, which saves composing rotations.
    if (kind_ == ShapeKind::CIRCLE) return make_circle(parent_global.xform(get_position()), radius_);
    return placed_at(parent_global * get_transform());
}

void CollisionShape2D::draw(Canvas& canvas) {
    if (!debug_visible_) return;
    const Color color = disabled_ ? DEBUG_DISABLED_COLOR : DEBUG_COLOR;
    switch (kind_) {
        case ShapeKind::CIRCLE:
            canvas.draw_circle({0, 0}, radius_, color, false, 2);
            break;
        case ShapeKind::RECTANGLE:
            canvas.draw_rect(Rect2{-size_.x / 2, -size_.y / 2, size_.x, size_.y}, color, false, 2);
            break;
        case ShapeKind::CAPSULE: {
            // Distance from the middle to the centre of each end circle: height 30 and radius 10
            // give 5, and 5 + 10 on both sides makes 30 again. A height below twice the radius
            // gives 0, and the two circles coincide.
            const double half = std::max(0.0, height_ / 2 - radius_);
            canvas.draw_circle({0, -half}, radius_, color, false, 2);
            canvas.draw_circle({0, half}, radius_, color, false, 2);
            canvas.draw_line({-radius_, -half}, {-radius_, half}, color, 2);
            canvas.draw_line({radius_, -half}, {radius_, half}, color, 2);
            break;
        }
    }
}

void CollisionShape2D::engine_enter_tree() {
    // Null when the parent is of another type: the shape then joins nothing and its change notices
    // end here.
    owner_object_ = dynamic_cast<CollisionObject2D*>(get_parent());
    if (owner_object_) owner_object_->add_shape(this);
}

void CollisionShape2D::engine_exit_tree() {
    // The owner's destructor may have cleared the pointer already, hence the test.
    if (owner_object_) owner_object_->remove_shape(this);
    owner_object_ = nullptr;
}

}  // namespace engine
