/*
 * Turns the bow towards its target each physics step and, on attack, builds an arrow from the
 * named prefab and hands it to the world. The arrow is fully configured before it joins the tree,
 * and it belongs to the world, so it does not move with the bow.
 */
#include "game/combat/ranged_weapon_component.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "game/combat/bullet_component.h"
#include "game/global/builder.h"
#include "game/global/master.h"

namespace game {

const engine::ClassInfo& RangedWeaponComponent::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("RangedWeaponComponent", &engine::Node2D::static_class_info());
        i.property("bullet", &RangedWeaponComponent::get_bullet, &RangedWeaponComponent::set_bullet)
            .property("should_atk", &RangedWeaponComponent::get_should_atk, &RangedWeaponComponent::set_should_atk)
            .property("target_position", &RangedWeaponComponent::get_target_position,
                      &RangedWeaponComponent::set_target_position);
        return i;
    }();
    return info;
}

void RangedWeaponComponent::physics_process(double /*delta*/) {
    if (!(get_global_position() == target_position_)) look_at(target_position_);
}

void RangedWeaponComponent::attack() {
    // With the flag off an attack is silently skipped; the failures further down log a warning.
    if (!should_atk_) return;
    engine::Node* world = engine::service<Master>().world.get();
    if (!world) {
        engine::log_warn("弓: 没有战场, 不发射");
        return;
    }
    std::unique_ptr<engine::Node> built = engine::service<Builder>().build(bullet_);
    // The cast only borrows; built keeps ownership, so a prefab of the wrong type is destroyed on
    // return.
    auto* arrow = dynamic_cast<BulletComponent*>(built.get());
    if (!arrow) {
        engine::log_warn("弓: 箭矢预制体 {} 不是箭矢", bullet_);
        return;
    }
    // The point is copied, so moving the bow's target later does not steer arrows already fired.
    arrow->set_target_pos(target_position_);
    // This has to precede the add, since the arrow reads its manager on entering the tree.
    arrow->set_buff_manager(buff_manager_.get());
    // The world sits at the origin of the field, so the bow's global position is the arrow's place in it.
    arrow->set_position(get_global_position());
    // Ownership passes to the world here, and the arrow joins the tree later, not during this
    // call.
    world->add_child_deferred(std::move(built));
}

}  // namespace game
