// HurtBoxComponent: the side of a character that can be hit. An overlap area on the player side's hurt layer
// (6) or the enemy side's (4) that detects nothing itself; hit boxes find it. Its owner is the nearest ancestor
// that carries an `output_data` record (the hero, an enemy, a companion): hits are taken from that record, and
// `hited` tells the owner to show the hit.
#pragma once

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/physics/area_2d.h"
#include "game/combat/health_component.h"
#include "game/resources/character_data.h"

namespace game {

class HurtBoxComponent : public engine::Area2D {
public:
    HurtBoxComponent();

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // The damage rounded to the nearest integer, and the crit flag.
    engine::Signal<HurtBoxComponent, double, bool> hited;

    bool is_player_hitbox() const { return is_player_hitbox_; }
    // Resets the layer at once.
    void set_is_player_hitbox(bool player);

    // Kept for the owner; the hit path does not use it.
    HealthComponent* get_health_component() const { return health_component_.get(); }
    void set_health_component(HealthComponent* health) { health_component_ = health; }

    // The nearest ancestor declaring `output_data`; nullptr when there is none.
    engine::Node* get_hit_owner() const;
    // That owner's output record; none means this box cannot be hit.
    CharacterDataPtr get_owner_output_data() const;

    // Raises `hited` with the rounded damage and plays the hit sound.
    void handle_hit(bool crit, double damage = 0.0);

private:
    bool is_player_hitbox_ = false;
    engine::WeakRef<HealthComponent> health_component_;
};

}  // namespace game
