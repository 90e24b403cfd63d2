// HitBoxComponent: the striking side of every hit. An overlap area on the player side's hit layer (7, finding
// enemy hurt boxes on 4) or the enemy side's (5, finding player-side hurt boxes on 6). Each entry into a hurt
// box is one hit: the damage comes from SuperComputer with the attached buff manager's live output record (else
// `damage_data`), is taken from the hurt box owner's output record, and is reported here and on the hurt box.
// SimpleHitBoxComponent is the same box under the name projectiles and skill effects use.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/physics/area_2d.h"
#include "game/resources/character_data.h"
#include "game/tessel/tessel_buff_manager.h"

namespace engine {
class PhysicsBody2D;
}

namespace game {

class HitBoxComponent : public engine::Area2D {
public:
    HitBoxComponent();

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // After each hit it deals: the damage, the hurt box's owner and whether it was critical.
    engine::Signal<HitBoxComponent, double, engine::Node*, bool> handled_hit;
    // After each critical hit it deals.
    engine::Signal<HitBoxComponent> criticaled;

    // When attached, hits use the manager's output record at the moment of the hit, so a recomputation (or a
    // manager attached after entering the scene) counts from the next hit on.
    TesselBuffManager* get_buff_manager() const { return buff_manager_.get(); }
    void set_buff_manager(TesselBuffManager* manager) { buff_manager_ = manager; }

    bool is_player_hitbox() const { return is_player_hitbox_; }
    // Resets layer and mask at once.
    void set_is_player_hitbox(bool player);

    // Hurt boxes whose owner is this node, or is in this group, are ignored.
    engine::Node* get_disable_target() const { return disable_target_.get(); }
    void set_disable_target(engine::Node* target) { disable_target_ = target; }
    const std::string& get_disable_target_group() const { return disable_target_group_; }
    void set_disable_target_group(const std::string& group) { disable_target_group_ = group; }

    // The attacker record when no manager is attached (projectiles, skills).
    const CharacterDataPtr& get_damage_data() const { return damage_data_; }
    void set_damage_data(const CharacterDataPtr& data) { damage_data_ = data; }
    // Carried for skill projectiles; the damage rule does not read it.
    double get_damage() const { return damage_; }
    void set_damage(double damage) { damage_ = damage; }

    // The manager's output record, else damage_data (none when neither is set: such a hit deals 0).
    CharacterDataPtr attacker_data() const;

    // The bodies overlapping the box as of the last physics step.
    std::vector<engine::PhysicsBody2D*> get_enemys() const { return get_overlapping_bodies(); }

private:
    void on_area_entered(engine::Area2D* area);
    bool ignores(const engine::Node* owner) const;

    engine::WeakRef<TesselBuffManager> buff_manager_;
    bool is_player_hitbox_ = false;
    engine::WeakRef<engine::Node> disable_target_;
    std::string disable_target_group_;
    CharacterDataPtr damage_data_;
    double damage_ = 0;
};

class SimpleHitBoxComponent : public HitBoxComponent {
public:
    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }
};

}  // namespace game
