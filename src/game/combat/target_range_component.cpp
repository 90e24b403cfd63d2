/*
 * Turns an Area2D's overlap signals into signals about one chosen body: the constructor's two
 * handlers compare each body with the current target and pass on only a match. The radius is
 * stored in the child circle, so both accessors work through it.
 */
#include "game/combat/target_range_component.h"

#include <memory>

#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/physics_body_2d.h"
#include "game/tessel/tessel_buff_manager.h"

namespace game {

TargetRangeComponent::TargetRangeComponent(RadiusStat radius_stat) : radius_stat_(radius_stat) {
    // Layer and mask 0 detect nothing; a derived constructor runs later and sets its mask, as
    // VisionComponent does.
    set_collision_layer(0);
    set_collision_mask(0);
    set_monitorable(false);
    circle_ = add_child(std::make_unique<engine::CollisionShape2D>("Circle"));
    body_entered.connect(*this, [this](engine::PhysicsBody2D* body) {
        // Without a target, get() is null, and a null body would match it but for the first test.
        if (body && body == target_.get()) target_enter_range.emit();
    });
    body_exited.connect(*this, [this](engine::PhysicsBody2D* body) {
        if (body && body == target_.get()) target_exited_range.emit();
    });
}

const engine::ClassInfo& TargetRangeComponent::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("TargetRangeComponent", &engine::Area2D::static_class_info());
        i.property("radius", &TargetRangeComponent::get_radius, &TargetRangeComponent::set_radius);
        return i;
    }();
    return info;
}

double TargetRangeComponent::get_radius() const { return circle_->get_radius(); }

void TargetRangeComponent::set_radius(double radius) { circle_->set_radius(radius); }

void TargetRangeComponent::enter_tree() {
    // The manager has to be set before the node enters the tree.
    const TesselBuffManager* manager = buff_manager_.get();
    if (manager && radius_stat_) set_radius(radius_stat_(*manager->compute_data()));
}

}  // namespace game
