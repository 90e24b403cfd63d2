// OtherEnemy: the root of an enemy's rig, the default skeleton and every skin prefab
// ("Scene/Perfabs/NonPlayCharacter/<skin>"). It names the parts the enemy drives: the character clips, the hit
// flash, the melee hit box its weapon carries, and for archers the point their projectiles start from. The enemy owns
// it (it sits under the enemy's Display); the parts are its own children, found by the paths its prefab gives.
#pragma once

#include <string>

#include "engine/scene/node2d.h"

namespace engine {
class AnimationPlayer;
}

namespace game {

class HitBoxComponent;

class OtherEnemy : public engine::Node2D {
public:
    OtherEnemy() = default;

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // Parts, nullptr when the prefab has none at its path.
    HitBoxComponent* get_hitbox_component() const;
    engine::AnimationPlayer* get_animation_player() const;
    engine::AnimationPlayer* get_effects_player() const;
    engine::Node2D* get_bullet_spawn_point() const;

    bool get_range_attack() const { return range_attack_; }
    void set_range_attack(bool ranged) { range_attack_ = ranged; }
    // A big-headed small rig that strikes with the quicker, wider swing.
    bool get_chibi() const { return chibi_; }
    void set_chibi(bool chibi) { chibi_ = chibi; }

    // Paths of the parts, relative to this node.
    const std::string& get_hitbox_path() const { return hitbox_path_; }
    void set_hitbox_path(const std::string& path) { hitbox_path_ = path; }
    const std::string& get_animation_player_path() const { return animation_player_path_; }
    void set_animation_player_path(const std::string& path) { animation_player_path_ = path; }
    const std::string& get_effects_player_path() const { return effects_player_path_; }
    void set_effects_player_path(const std::string& path) { effects_player_path_ = path; }
    const std::string& get_bullet_spawn_point_path() const { return bullet_spawn_point_path_; }
    void set_bullet_spawn_point_path(const std::string& path) { bullet_spawn_point_path_ = path; }

private:
    bool range_attack_ = false;
    bool chibi_ = false;
    std::string hitbox_path_ = "Body/Weapon/HitBoxComponent";
    std::string animation_player_path_ = "AnimationPlayer";
    std::string effects_player_path_ = "EffectsPlayer";
    std::string bullet_spawn_point_path_ = "BulletSpawnPoint";
};

}  // namespace game
