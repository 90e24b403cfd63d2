/*
 * Holds an object's layer bits, mask bits and shape list, and tells the physics world when they
 * change. Entering the tree finds the tree's world, keeps a weak reference to it and registers;
 * leaving undoes both. While world_ is empty the change notices do nothing, because the world
 * reads the object's current state when it lays it out after joining. Shape nodes join and leave
 * through add_shape and remove_shape.
 */
#include "engine/physics/collision_object_2d.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/physics_world_2d.h"

namespace engine {

namespace {
bool valid_layer(int layer) {
    if (layer >= 1 && layer <= CollisionObject2D::LAYER_COUNT) return true;
    log_warn("碰撞层编号必须在 1 到 {} 之间 ({})", CollisionObject2D::LAYER_COUNT, layer);
    return false;
}
// Layer n is bit n-1: with bits 1 and layer 3 the bit is 4, so on gives 5 and off gives 1. The
// layer must already be within 1 to 32, as a larger shift is undefined.
std::uint32_t with_bit(std::uint32_t bits, int layer, bool on) {
    const std::uint32_t bit = 1u << (layer - 1);
    return on ? bits | bit : bits & ~bit;
}
}  // namespace

const ClassInfo& CollisionObject2D::static_class_info() {
    static const ClassInfo info = std::move(ClassInfo("CollisionObject2D", &Node2D::static_class_info())
                                                .property("collision_layer", &CollisionObject2D::get_collision_layer,
                                                          &CollisionObject2D::set_collision_layer)
                                                .property("collision_mask", &CollisionObject2D::get_collision_mask,
                                                          &CollisionObject2D::set_collision_mask));
    return info;
}

bool CollisionObject2D::get_collision_layer_value(int layer) const {
    return valid_layer(layer) && (layer_ >> (layer - 1) & 1u);
}
void CollisionObject2D::set_collision_layer_value(int layer, bool on) {
    if (valid_layer(layer)) set_collision_layer(with_bit(layer_, layer, on));
}
bool CollisionObject2D::get_collision_mask_value(int layer) const {
    return valid_layer(layer) && (mask_ >> (layer - 1) & 1u);
}
void CollisionObject2D::set_collision_mask_value(int layer, bool on) {
    if (valid_layer(layer)) set_collision_mask(with_bit(mask_, layer, on));
}

void CollisionObject2D::set_collision_layer(std::uint32_t bits) {
    // Equal bits stop here, since a layout change makes the world rebuild its lists for all its
    // objects.
    if (bits == layer_) return;
    layer_ = bits;
    layout_changed();
}

void CollisionObject2D::set_collision_mask(std::uint32_t bits) {
    if (bits == mask_) return;
    mask_ = bits;
    layout_changed();
}

CollisionObject2D::~CollisionObject2D() {
    // Shapes still joined (a tree torn down without exits) must not call back into a half-destroyed owner.
    for (CollisionShape2D* s : shapes_) s->owner_object_ = nullptr;
}

void CollisionObject2D::layout_changed() {
    if (PhysicsWorld2D* world = world_.get()) world->layout_changed(*this);
}

void CollisionObject2D::global_transform_changed() {
    if (PhysicsWorld2D* world = world_.get()) world->object_moved(*this);
}

void CollisionObject2D::engine_enter_tree() {
    PhysicsWorld2D& world = PhysicsWorld2D::of(*get_tree());
    world_ = WeakRef<PhysicsWorld2D>(&world);
    world.add_object(this);
}

void CollisionObject2D::engine_exit_tree() {
    // Unregister before the reference is dropped, as the world is reached through it.
    if (PhysicsWorld2D* world = world_.get()) world->remove_object(this);
    world_.reset();
}

void CollisionObject2D::add_shape(CollisionShape2D* shape) {
    shapes_.push_back(shape);
    layout_changed();
    shape_changed();
}

void CollisionObject2D::remove_shape(CollisionShape2D* shape) {
    std::erase(shapes_, shape);
    // The world keeps a shape count per object and indexes shapes_ by it, so a new layout has to
    // come before the next placing; shape_changed also makes the lists of solid shapes stale.
    layout_changed();
    shape_changed();
}

void CollisionObject2D::shape_changed() {
    if (PhysicsWorld2D* world = world_.get()) world->shapes_changed(*this);
}

}  // namespace engine
