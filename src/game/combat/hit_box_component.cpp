/*
 * Deals one hit for each hurt box that enters the area. The entry signal leads to on_area_entered,
 * which asks the hurt box for its owner and record, applies the ignore rules and lets
 * SuperComputer work out and take the damage. Then handled_hit, criticaled and the hurt box's own
 * handle_hit follow in that order, so listeners see the target's record already changed.
 */
#include "game/combat/hit_box_component.h"

#include "game/combat/combat_layers.h"
#include "game/combat/hurt_box_component.h"
#include "game/system/super_computer.h"
#include "game/tessel/tessel_buff_manager.h"

namespace game {

HitBoxComponent::HitBoxComponent() {
    // Writes the enemy side's layer and mask, so the box is consistent with the flag's default
    // before a scene sets anything.
    set_is_player_hitbox(false);
    area_entered.connect(*this, [this](engine::Area2D* area) { on_area_entered(area); });
}

const engine::ClassInfo& HitBoxComponent::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("HitBoxComponent", &engine::Area2D::static_class_info());
        i.property("is_player_hitbox", &HitBoxComponent::is_player_hitbox, &HitBoxComponent::set_is_player_hitbox)
            .property("disable_target_group", &HitBoxComponent::get_disable_target_group,
                      &HitBoxComponent::set_disable_target_group)
            .property("damage_data", &HitBoxComponent::get_damage_data, &HitBoxComponent::set_damage_data)
            .property("damage", &HitBoxComponent::get_damage, &HitBoxComponent::set_damage);
        return i;
    }();
    return info;
}

const engine::ClassInfo& SimpleHitBoxComponent::static_class_info() {
    static const engine::ClassInfo info("SimpleHitBoxComponent", &HitBoxComponent::static_class_info());
    return info;
}

void HitBoxComponent::set_is_player_hitbox(bool player) {
    is_player_hitbox_ = player;
    using namespace combat_layers;
    // For the player side the layer is bit(7) = 64 and the mask bit(4) = 8; for the enemy side
    // they are bit(5) = 16 and bit(6) = 32. Both are whole assignments, so bits set elsewhere are
    // dropped.
    set_collision_layer(bit(player ? PLAYER_HIT_BOX : ENEMY_HIT_BOX));
    set_collision_mask(bit(player ? ENEMY_HURT_BOX : PLAYER_HURT_BOX));
}

CharacterDataPtr HitBoxComponent::attacker_data() const {
    // A live manager wins over damage_data_, and its record is fetched anew for each hit.
    if (const TesselBuffManager* manager = buff_manager_.get()) return manager->output_data();
    return damage_data_;
}

bool HitBoxComponent::ignores(const engine::Node* owner) const {
    // A null owner is not ignored here; the caller drops it next, because a box without an owner
    // yields no record. The null check also keeps an unset disable target from matching it.
    if (owner && owner == disable_target_.get()) return true;
    // An empty group name turns the group rule off.
    return owner && !disable_target_group_.empty() && owner->is_in_group(disable_target_group_);
}

void HitBoxComponent::on_area_entered(engine::Area2D* area) {
    auto* hurt_box = dynamic_cast<HurtBoxComponent*>(area);
    // Other kinds of area on the masked layer are passed over.
    if (!hurt_box) return;
    engine::Node* owner = hurt_box->get_hit_owner();
    if (ignores(owner)) return;
    const CharacterDataPtr target = hurt_box->get_owner_output_data();
    if (!target) return;

    // The damage is taken (and a killing blow's death run) inside this call, before anything is reported.
    const engine::MapPtr hit = SuperComputer::handle_damage_dic(attacker_data(), target);
    const double damage = hit->find("damage")->to_real();
    const bool crit = hit->find("crit")->to_bool();

    // Listeners may free nodes (queue_free keeps them alive to the end of the frame) or drop the owner.
    engine::WeakRef<HitBoxComponent> self(this);
    engine::WeakRef<HurtBoxComponent> box(hurt_box);
    engine::WeakRef<engine::Node> struck(owner);
    // Listeners get the unrounded damage; rounding happens in the hurt box.
    handled_hit.emit(damage, struck.get(), crit);
    // A handled_hit listener may have destroyed this box, so self is tested before the member
    // signal is touched. The hurt box is tested separately and still gets its hit if only this box
    // is gone.
    if (self && crit) criticaled.emit();
    if (box) box->handle_hit(crit, damage);
}

}  // namespace game
