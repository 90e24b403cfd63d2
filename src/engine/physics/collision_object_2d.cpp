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
    if (valid_layer(layer)) layer_ = with_bit(layer_, layer, on);
}
bool CollisionObject2D::get_collision_mask_value(int layer) const {
    return valid_layer(layer) && (mask_ >> (layer - 1) & 1u);
}
void CollisionObject2D::set_collision_mask_value(int layer, bool on) {
    if (valid_layer(layer)) mask_ = with_bit(mask_, layer, on);
}

void CollisionObject2D::engine_enter_tree() {
    ancestors_.clear();
    for (Node* p = get_parent(); p; p = p->get_parent())
        if (auto* n = dynamic_cast<Node2D*>(p)) ancestors_.push_back({n, dynamic_cast<CollisionObject2D*>(n)});
    PhysicsWorld2D& world = PhysicsWorld2D::of(*get_tree());
    world_ = WeakRef<PhysicsWorld2D>(&world);
    world.add_object(this);
}

void CollisionObject2D::engine_exit_tree() {
    if (PhysicsWorld2D* world = world_.get()) world->remove_object(this);
    world_.reset();
    ancestors_.clear();
}

void CollisionObject2D::add_shape(CollisionShape2D* shape) {
    shapes_.push_back(shape);
    shape_changed();
}

void CollisionObject2D::remove_shape(CollisionShape2D* shape) {
    std::erase(shapes_, shape);
    shape_changed();
}

void CollisionObject2D::shape_changed() {
    if (PhysicsWorld2D* world = world_.get()) world->shapes_changed();
}

Transform2D local_transform_of(const Node2D& node) {
    const Vec2 scale = node.get_scale();
    if (node.get_rotation() == 0 && scale.x == 1 && scale.y == 1)
        return Transform2D{{1, 0}, {0, 1}, node.get_position()};
    return node.get_transform();
}

const Transform2D& CollisionObject2D::place(std::uint64_t pass) {
    if (placed_pass_ == pass) return placed_;
    // Climb while the global transform is still unknown: stop at a top-level node, at the last Node2D, or
    // below a collision-object ancestor (placed first); then compose back down.
    Transform2D above{};
    std::size_t climbed = 0;
    const Node2D* node = this;
    while (!node->is_top_level() && climbed < ancestors_.size()) {
        const Ancestor& parent = ancestors_[climbed];
        if (parent.object) {  // placed once per pass, for all the areas it carries
            above = parent.object->place(pass);
            break;
        }
        node = parent.node;
        ++climbed;
    }
    for (std::size_t i = climbed; i-- > 0;) above = above * local_transform_of(*ancestors_[i].node);
    placed_ = above * local_transform_of(*this);
    placed_pass_ = pass;
    return placed_;
}

}  // namespace engine
