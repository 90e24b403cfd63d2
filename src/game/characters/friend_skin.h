// FriendSkin: the root of a companion's skin prefab ("Scene/Perfabs/PlayabelCharacter/<skin_name>"). It holds a
// humanoid rig (`Skeleton`, with its AnimationPlayer) dressed by `rig_overrides`, says how the companion fights
// (melee with the hit box `HitBox`, or ranged from `BulletSpawnPoint` with a projectile prefab) and is owned by
// the companion's `Display` once the companion takes it on. The hit box is written as a child of the root and
// moved onto the weapon bone the first time the skin enters a tree, so the attack clip sweeps it; it is switched
// on only for the strike of each swing, because the resting blade stands upright inside the hurt box of an enemy
// close in front and would otherwise hit it again on every return to rest.
#pragma once

#include <string>

#include "engine/core/variant.h"
#include "engine/scene/node2d.h"

namespace engine {
class AnimationPlayer;
}

namespace game {

class HitBoxComponent;

class FriendSkin : public engine::Node2D {
public:
    static constexpr const char* SKELETON = "Skeleton";
    static constexpr const char* ANIMATION_PLAYER = "Skeleton/AnimationPlayer";
    static constexpr const char* WEAPON_BONE = "Skeleton/Body/Weapon";
    static constexpr const char* HIT_BOX = "HitBox";
    static constexpr const char* BULLET_SPAWN_POINT = "BulletSpawnPoint";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    bool get_range_attack() const { return range_attack_; }
    void set_range_attack(bool ranged) { range_attack_ = ranged; }
    bool get_magic_range() const { return magic_range_; }
    void set_magic_range(bool magic) { magic_range_ = magic; }
    const std::string& get_bullet_scene_name() const { return bullet_scene_name_; }
    void set_bullet_scene_name(const std::string& name) { bullet_scene_name_ = name; }
    bool get_chibi() const { return chibi_; }
    void set_chibi(bool chibi) { chibi_ = chibi; }

    // Node path (from this root) → {property → value}, laid over the rig when the skin first enters a tree:
    // the skin's pictures, the bow hidden on fighters without one, a bigger head on chibi skins.
    const engine::MapPtr& get_rig_overrides() const { return rig_overrides_; }
    void set_rig_overrides(const engine::MapPtr& overrides) { rig_overrides_ = overrides; }

    // The part of the attack clip during which the melee hit box is on (seconds from the clip's start).
    double get_strike_start() const { return strike_start_; }
    void set_strike_start(double seconds) { strike_start_ = seconds; }
    double get_strike_end() const { return strike_end_; }
    void set_strike_end(double seconds) { strike_end_ = seconds; }
    // Called as the attack clip starts: the hit box is on from strike_start to strike_end, so one swing enters
    // a target's hurt box once. Nothing on skins without a hit box.
    void strike();

    // The rig's clips; nullptr when the prefab has none.
    engine::AnimationPlayer* get_animation_player() const;
    // The melee hit box (on the weapon bone once the skin has entered a tree); nullptr on ranged skins.
    HitBoxComponent* get_hitbox_component() const;
    // Where projectiles start; nullptr when the prefab has none.
    engine::Node2D* get_bullet_spawn_point() const;

    void enter_tree() override;

private:
    void dress_rig();
    void mount_hit_box();
    void set_hit_box_on(bool on);
    engine::Task strike_window();

    bool range_attack_ = false;
    bool magic_range_ = false;
    std::string bullet_scene_name_ = "BaseBullet";
    bool chibi_ = false;
    double strike_start_ = 0.15;  // the rig's swing: wind-up until 0.15, the blade through the front until 0.25
    double strike_end_ = 0.25;
    engine::MapPtr rig_overrides_;
    bool dressed_ = false;
};

}  // namespace game
