/*
 * Marks the part of a character that hit boxes look for, and finds whose record a hit should
 * change by walking up the tree. A hit box first asks for the owner and its record, and calls
 * handle_hit only once the damage has been taken; handle_hit just announces it.
 */
#include "game/combat/hurt_box_component.h"

#include <cmath>

#include "engine/core/services.h"
#include "game/combat/combat_layers.h"
#include "game/combat/health_component.h"
#include "game/global/master.h"
#include "game/global/sound_manager.h"

namespace game {

HurtBoxComponent::HurtBoxComponent() {
    // Hurt boxes are found, they never look: nothing to test them against each step.
    set_collision_mask(0);
    // Monitoring off stops this area from detecting others; hit boxes still find it through its
    // layer.
    set_monitoring(false);
    set_is_player_hitbox(false);
}

const engine::ClassInfo& HurtBoxComponent::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("HurtBoxComponent", &engine::Area2D::static_class_info());
        i.property("is_player_hitbox", &HurtBoxComponent::is_player_hitbox, &HurtBoxComponent::set_is_player_hitbox);
        return i;
    }();
    return info;
}

void HurtBoxComponent::set_is_player_hitbox(bool player) {
    is_player_hitbox_ = player;
    // The player side sits on bit(6) = 32, the enemy side on bit(4) = 8, matching the masks
    // HitBoxComponent uses.
    set_collision_layer(combat_layers::bit(player ? combat_layers::PLAYER_HURT_BOX : combat_layers::ENEMY_HURT_BOX));
}

engine::Node* HurtBoxComponent::get_hit_owner() const {
    // The test is whether the class declares the property, not whether it holds a record. A
    // nearest owner with an empty record therefore ends the walk, and the box cannot be hit even
    // if a higher ancestor has one.
    for (engine::Node* n = get_parent(); n; n = n->get_parent())
        if (n->class_info().find("output_data")) return n;
    return nullptr;
}

CharacterDataPtr HurtBoxComponent::get_owner_output_data() const {
    const engine::Node* owner = get_hit_owner();
    return owner ? owner->get("output_data").as<CharacterData>() : nullptr;
}

void HurtBoxComponent::handle_hit(bool crit, double damage) {
    engine::WeakRef<HurtBoxComponent> self(this);
    // std::round takes halves away from zero: 12.4 is shown as 12, 12.5 as 13. The record has
    // already lost the unrounded amount.
    hited.emit(std::round(damage), crit);
    // A listener may destroy this box, in which case the sound is skipped too.
    if (!self || !engine::Services::exists()) return;
    if (auto* sound = engine::Services::current().find<SoundManager>()) sound->play_sound(Master::HIT_SOUNDS);
}

}  // namespace game
