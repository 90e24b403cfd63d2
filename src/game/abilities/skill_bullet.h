// SkillBullet: the body of a skill projectile (FireBall, FlamingMeteorBullet, IceBall). Its first
// SimpleHitBoxComponent child does the hitting: it takes the bullet's side and record and never hits the hero.
// The body sits on no layer, moves by its velocity every physics step (in global terms, so it flies straight
// whatever its parent does) and can be told to remove itself later. Owned by the effect that launched it.
#pragma once

#include <memory>

#include "engine/physics/character_body_2d.h"
#include "game/resources/character_data.h"

namespace game {

class SimpleHitBoxComponent;

class SkillBullet : public engine::CharacterBody2D {
public:
    SkillBullet();

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // nullptr when the prefab gave none.
    SimpleHitBoxComponent* get_hit_box() const;

    // The hit record; it reaches the hit box at once (and again on entering the scene).
    const CharacterDataPtr& get_damage_data() const { return damage_data_; }
    void set_damage_data(const CharacterDataPtr& data);
    bool is_player_bullet() const { return is_player_bullet_; }
    void set_is_player_bullet(bool player) { is_player_bullet_ = player; }

    // Frees the bullet `seconds` of game time from now (the earliest of several such calls wins).
    void remove_after(double seconds);

    void enter_tree() override;
    void physics_process(double delta) override;

private:
    CharacterDataPtr damage_data_;
    bool is_player_bullet_ = true;
};

// The player-side bullet prefab "Scene/Perfabs/Bullets/<name>" with its hit record; nullptr when there is no
// such prefab or it is no skill bullet.
std::unique_ptr<SkillBullet> build_skill_bullet(const char* name, const CharacterDataPtr& record);

}  // namespace game
