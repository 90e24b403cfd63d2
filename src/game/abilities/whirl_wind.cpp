/*
 * Arms the blade's hit box with a fresh record scaled from the hero's output, and only then starts
 * the clip that swings it.
 */
#include "game/abilities/whirl_wind.h"

#include "engine/animation/animation_player.h"
#include "game/combat/hit_box_component.h"

namespace game {

SimpleHitBoxComponent* WhirlWind::get_hit_box() const {
    return dynamic_cast<SimpleHitBoxComponent*>(get_node("Blade/SimpleHitBoxComponent"));
}

void WhirlWind::ready() {
    if (SimpleHitBoxComponent* blade = get_hit_box()) {
        const CharacterDataPtr output = hero_output();
        auto record = new_damage_record(output.get());
        // An output damage of 200 passes 74 to the record; without a hero it passes 0.
        record->set_damage((output ? output->damage() : 0) * DAMAGE_SHARE);
        blade->set_damage_data(record);
        blade->set_disable_target(actor.get());
    }
    if (auto* player = dynamic_cast<engine::AnimationPlayer*>(get_node("AnimationPlayer"))) player->play(CLIP);
}

}  // namespace game
