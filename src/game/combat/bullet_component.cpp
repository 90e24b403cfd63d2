/*
 * Flies a body towards a fixed global point, re-aiming every physics step, and hands its hit box
 * the attacker's record on entering the tree. Target, speed and buff manager are expected to be
 * set before that entry; the removal timer starts there too.
 */
#include "game/combat/bullet_component.h"

#include "game/combat/combat_layers.h"
#include "game/combat/hit_box_component.h"
#include "game/combat/projectile.h"
#include "game/tessel/tessel_buff_manager.h"

namespace game {

const engine::ClassInfo& BulletComponent::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("BulletComponent", &engine::CharacterBody2D::static_class_info());
        i.property("target_pos", &BulletComponent::get_target_pos, &BulletComponent::set_target_pos)
            .property("speed", &BulletComponent::get_speed, &BulletComponent::set_speed);
        return i;
    }();
    return info;
}

SimpleHitBoxComponent* BulletComponent::get_hit_box() const {
    return projectile::child_of_type<SimpleHitBoxComponent>(*this);
}

void BulletComponent::enter_tree() {
    set_collision_layer(0);
    set_collision_mask(combat_layers::bit(combat_layers::ENEMY_HURT_BOX));
    if (SimpleHitBoxComponent* hit_box = get_hit_box()) {
        hit_box->set_is_player_hitbox(true);
        // The manager is read only here, so one attached after entry does not reach the hit box.
        // Without a manager the hit box keeps the record it already has.
        if (const TesselBuffManager* manager = buff_manager_.get()) hit_box->set_damage_data(manager->output_data());
    }
    if (launched_) return;
    launched_ = true;
    start(projectile::free_after(*this, LIFETIME));
}

void BulletComponent::physics_process(double /*delta*/) {
    const engine::Vec2 here = get_global_position();
    // From (0, 0) to (300, 400) the direction is (0.6, 0.8), so speed 1000 gives velocity (600,
    // 800). On the target itself the direction, and so the velocity, is zero.
    set_velocity(projectile::unit_direction(here, target_pos_) * speed_);
    // Exactly on the target there is no direction to face, so the last facing stays.
    if (!(here == target_pos_)) look_at(target_pos_);
    move_and_slide();
}

}  // namespace game
