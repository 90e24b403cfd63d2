/*
 * Builds a skill projectile and keeps its hit box supplied. The hit box is searched for among the
 * children at each use, so the bullet stores its side and hit record itself and hands both over in
 * enter_tree(), which also covers values set before the child was there. Launchers get a typed
 * bullet from build_skill_bullet().
 */
#include "game/abilities/skill_bullet.h"

#include "engine/core/services.h"
#include "game/combat/hit_box_component.h"
#include "game/combat/projectile.h"
#include "game/global/builder.h"
#include "game/global/master.h"

namespace game {

SkillBullet::SkillBullet() {
    // Only the hit box takes part in the fight: nothing collides with the body and it pushes against nothing.
    set_collision_layer(0);
    set_collision_mask(0);
}

const engine::ClassInfo& SkillBullet::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("SkillBullet", &engine::CharacterBody2D::static_class_info());
        i.property("damage_data", &SkillBullet::get_damage_data, &SkillBullet::set_damage_data)
            .property("is_player_bullet", &SkillBullet::is_player_bullet, &SkillBullet::set_is_player_bullet);
        return i;
    }();
    return info;
}

SimpleHitBoxComponent* SkillBullet::get_hit_box() const {
    return projectile::child_of_type<SimpleHitBoxComponent>(*this);
}

void SkillBullet::set_damage_data(const CharacterDataPtr& data) {
    damage_data_ = data;
    if (SimpleHitBoxComponent* hit_box = get_hit_box()) hit_box->set_damage_data(data);
}

void SkillBullet::remove_after(double seconds) { start(projectile::free_after(*this, seconds)); }

void SkillBullet::enter_tree() {
    SimpleHitBoxComponent* hit_box = get_hit_box();
    if (!hit_box) return;
    // The side reaches the hit box only here, since set_is_player_bullet() just stores the flag:
    // set it before the bullet enters the tree.
    hit_box->set_is_player_hitbox(is_player_bullet_);
    hit_box->set_damage_data(damage_data_);
    if (const Master* master = engine::Services::exists() ? engine::Services::current().find<Master>() : nullptr)
        hit_box->set_disable_target(master->player.get());
}

void SkillBullet::physics_process(double delta) { set_global_position(get_global_position() + get_velocity() * delta); }

std::unique_ptr<SkillBullet> build_skill_bullet(const char* name, const CharacterDataPtr& record) {
    std::unique_ptr<engine::Node> node = engine::service<Builder>().build_a_custome_bullet(record, true, name);
    auto* bullet = dynamic_cast<SkillBullet*>(node.get());
    if (!bullet) return nullptr;
    // Ownership moves to the typed pointer only after the cast has succeeded. On the early return
    // above, node still owns the object and frees it.
    node.release();
    return std::unique_ptr<SkillBullet>(bullet);
}

}  // namespace game
