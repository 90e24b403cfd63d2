#include "game/abilities/fire_ring.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/services.h"
#include "game/combat/hit_box_component.h"

namespace game {

HitBoxComponent* FireRing::get_hit_box() const { return dynamic_cast<HitBoxComponent*>(get_node("HitBoxComponent")); }

void FireRing::ready() {
    HitBoxComponent* ring = get_hit_box();
    if (!ring) return;
    auto record = new_damage_record();
    record->set_fire_damage(static_cast<double>(engine::service<engine::Random>().int_range(MIN_FIRE, MAX_FIRE)));
    const CharacterDataPtr output = hero_output();
    record->set_damage(std::max((output ? output->damage() : 0) * DAMAGE_SHARE, MIN_DAMAGE));
    ring->set_damage_data(record);
    ring->set_disable_target(actor.get());
}

}  // namespace game
