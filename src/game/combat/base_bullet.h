// BaseBullet: the projectile of ranged enemies and ranged companions. A body carried by its launcher's spawn
// point (it is removed with the launcher and follows its movement) that moves by its velocity every physics
// step; the velocity is set once, towards the hero (update_velocity) or towards its `enemy`
// (update_enemy_velocity). Its HitBoxComponent child takes the bullet's side and record on entering the scene.
// It is not spent by hitting; a miss is removed `life_time` seconds after entering the scene.
#pragma once

#include "engine/core/object.h"
#include "engine/physics/character_body_2d.h"
#include "game/resources/character_data.h"

namespace game {

class HitBoxComponent;

class BaseBullet : public engine::CharacterBody2D {
public:
    BaseBullet();

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // The first HitBoxComponent child (nullptr before the prefab gave one).
    HitBoxComponent* get_hit_box() const;

    const CharacterDataPtr& get_damage_data() const { return damage_data_; }
    void set_damage_data(const CharacterDataPtr& data) { damage_data_ = data; }
    bool is_player_bullet() const { return is_player_bullet_; }
    void set_is_player_bullet(bool player) { is_player_bullet_ = player; }
    engine::Node* get_enemy() const { return enemy_.get(); }
    void set_enemy(engine::Node* enemy) { enemy_ = enemy; }
    double get_life_time() const { return life_time_; }
    void set_life_time(double seconds) { life_time_ = seconds; }

    // Towards the hero at damage_data.speed, facing the hero. Without a hero or a record nothing changes.
    void update_velocity();
    // Towards `enemy` at damage_data.speed + 100, facing it; without an enemy the bullet removes itself.
    void update_enemy_velocity();

    void enter_tree() override;
    void physics_process(double delta) override;

private:
    // Velocity towards a global point at `speed`, and the facing.
    void aim_at(engine::Vec2 point, double speed);

    CharacterDataPtr damage_data_;
    bool is_player_bullet_ = false;
    engine::WeakRef<engine::Node> enemy_;
    double life_time_ = 3.0;  // a crossing of the field at the usual 1000 per second, with room to spare
    bool launched_ = false;
};

}  // namespace game
