#include "game/combat/base_bullet.h"

#include "engine/core/services.h"
#include "game/combat/hit_box_component.h"
#include "game/combat/projectile.h"
#include "game/global/master.h"

namespace game {

namespace {

const engine::Node2D* as_2d(const engine::Node* node) { return dynamic_cast<const engine::Node2D*>(node); }

}  // namespace

BaseBullet::BaseBullet() {
    // Nothing collides with it and it pushes against nothing: only its hit box takes part in the fight.
    set_collision_layer(0);
    set_collision_mask(0);
}

const engine::ClassInfo& BaseBullet::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("BaseBullet", &engine::CharacterBody2D::static_class_info());
        i.property("damage_data", &BaseBullet::get_damage_data, &BaseBullet::set_damage_data)
            .property("is_player_bullet", &BaseBullet::is_player_bullet, &BaseBullet::set_is_player_bullet)
            .property("life_time", &BaseBullet::get_life_time, &BaseBullet::set_life_time);
        return i;
    }();
    return info;
}

HitBoxComponent* BaseBullet::get_hit_box() const { return projectile::child_of_type<HitBoxComponent>(*this); }

void BaseBullet::enter_tree() {
    if (HitBoxComponent* hit_box = get_hit_box()) {
        hit_box->set_is_player_hitbox(is_player_bullet_);
        hit_box->set_damage_data(damage_data_);
    }
    if (launched_) return;
    launched_ = true;
    start(projectile::free_after(*this, life_time_));
}

void BaseBullet::physics_process(double delta) {
    // Moved in global terms, so a rotated or flipped spawn point does not bend the flight, while the position
    // stays relative to it and the launcher's own movement still carries the bullet.
    set_global_position(get_global_position() + get_velocity() * delta);
}

void BaseBullet::aim_at(engine::Vec2 point, double speed) {
    const engine::Vec2 here = get_global_position();
    set_velocity(projectile::unit_direction(here, point) * speed);
    if (!(here == point)) look_at(point);
}

void BaseBullet::update_velocity() {
    if (!damage_data_ || !engine::Services::exists()) return;
    const Master* master = engine::Services::current().find<Master>();
    const engine::Node2D* hero = master ? as_2d(master->player.get()) : nullptr;
    if (hero) aim_at(hero->get_global_position(), damage_data_->speed());
}

void BaseBullet::update_enemy_velocity() {
    const engine::Node2D* enemy = as_2d(enemy_.get());
    if (!enemy) {
        queue_free();
        return;
    }
    aim_at(enemy->get_global_position(), (damage_data_ ? damage_data_->speed() : 0) + 100);
}

}  // namespace game
