/*
 * Dresses a companion's rig, moves the hit box onto the weapon bone and opens that box for a short
 * part of each swing. enter_tree() dresses and mounts once, on the first entry, so rig_overrides_
 * must be set before then to have an effect. After that each strike() starts a timed task that
 * enables the box's collision shapes and disables them again.
 */
#include "game/characters/friend_skin.h"

#include <memory>

#include "engine/animation/animation_player.h"
#include "engine/core/log.h"
#include "engine/physics/collision_shape_2d.h"
#include "game/combat/hit_box_component.h"

namespace game {

const engine::ClassInfo& FriendSkin::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("FriendSkin", &engine::Node2D::static_class_info());
        i.property("range_attack", &FriendSkin::get_range_attack, &FriendSkin::set_range_attack)
            .property("magic_range", &FriendSkin::get_magic_range, &FriendSkin::set_magic_range)
            .property("bullet_scene_name", &FriendSkin::get_bullet_scene_name, &FriendSkin::set_bullet_scene_name)
            .property("chibi", &FriendSkin::get_chibi, &FriendSkin::set_chibi)
            .property("strike_start", &FriendSkin::get_strike_start, &FriendSkin::set_strike_start)
            .property("strike_end", &FriendSkin::get_strike_end, &FriendSkin::set_strike_end)
            .property("rig_overrides", &FriendSkin::get_rig_overrides, &FriendSkin::set_rig_overrides);
        return i;
    }();
    return info;
}

engine::AnimationPlayer* FriendSkin::get_animation_player() const {
    return get_node_as<engine::AnimationPlayer>(ANIMATION_PLAYER);
}

HitBoxComponent* FriendSkin::get_hitbox_component() const {
    // The box is a child of the root until it is mounted, and stays there if the weapon bone is
    // absent, so both places are tried.
    if (auto* on_root = get_node_as<HitBoxComponent>(HIT_BOX)) return on_root;
    return get_node_as<HitBoxComponent>(std::string(WEAPON_BONE) + "/" + HIT_BOX);
}

engine::Node2D* FriendSkin::get_bullet_spawn_point() const { return get_node_as<engine::Node2D>(BULLET_SPAWN_POINT); }

void FriendSkin::enter_tree() {
    // Before the children enter: the rig's clips bind to bones that already wear the skin, and the hit box
    // joins the physics world on the weapon bone rather than at the root.
    if (dressed_) return;
    dressed_ = true;
    // The overrides go first, while the hit box is still at the root, so a path written for the
    // prefab as saved still finds it.
    dress_rig();
    mount_hit_box();
}

void FriendSkin::dress_rig() {
    if (!rig_overrides_) return;
    for (const auto& [path, values] : *rig_overrides_) {
        const std::string where = engine::map_key_text(path);
        engine::Node* node = get_node(where);
        const engine::MapPtr properties = values.as_map();
        // A wrong path or a value that is not a map costs only its own entry; the remaining
        // overrides are still applied.
        if (!node || !properties) {
            engine::log_warn("随从外观 {}: 找不到骨骼 {}", get_name(), where);
            continue;
        }
        for (const auto& [property, value] : *properties) node->set(engine::map_key_text(property), value);
    }
}

void FriendSkin::mount_hit_box() {
    auto* hit_box = get_node_as<HitBoxComponent>(HIT_BOX);
    if (!hit_box) return;
    engine::Node* bone = get_node(WEAPON_BONE);
    if (!bone) {
        engine::log_warn("随从外观 {}: 没有武器骨骼, 打击框留在原处", get_name());
        return;
    }
    // remove_child() passes ownership straight on to the bone, so the box survives the move.
    bone->add_child(remove_child(hit_box));
    // The box starts off and waits for the first strike.
    set_hit_box_on(false);
}

void FriendSkin::set_hit_box_on(bool on) {
    HitBoxComponent* hit_box = get_hitbox_component();
    if (!hit_box) return;
    for (engine::Node* child : hit_box->get_children())
        if (auto* shape = dynamic_cast<engine::CollisionShape2D*>(child)) shape->set_disabled(!on);
}

void FriendSkin::strike() {
    if (get_hitbox_component() && is_inside_tree()) start(strike_window());
}

// With the defaults the box turns on at 0.15 seconds and off 0.10 later, at 0.25. The second wait
// is a difference because it counts from the end of the first. This ends well before the
// companion's next blow, half a second after the last.
engine::Task FriendSkin::strike_window() {
    co_await wait(strike_start_);
    set_hit_box_on(true);
    co_await wait(strike_end_ - strike_start_);
    set_hit_box_on(false);
}

}  // namespace game
