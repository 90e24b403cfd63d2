/*
 * Loads the ring's hit box with one damage record when the effect becomes ready; the fire value is
 * drawn once and serves all later hits.
 */
#include "game/abilities/fire_ring.h"

#include "engine/core/random.h"
#include "engine/core/services.h"
#include "game/combat/hit_box_component.h"

namespace game {

HitBoxComponent* FireRing::get_hit_box() const { return dynamic_cast<HitBoxComponent*>(get_node("HitBoxComponent")); }

void FireRing::ready() {
    HitBoxComponent* ring = get_hit_box();
    if (!ring) return;
    const CharacterDataPtr output = hero_output();
    auto record = new_damage_record(output.get());
    record->set_fire_damage(record->fire_damage() +
                            static_cast<double>(engine::service<engine::Random>().int_range(MIN_FIRE, MAX_FIRE)));
    // With an output damage of 200 the record gets 20.
    record->set_damage((output ? output->damage() : 0) * DAMAGE_SHARE);
    ring->set_damage_data(record);
    // Keeps the ring from hitting the effect's own actor.
    ring->set_disable_target(actor.get());
}

}  // namespace game
