/*
 * Describes an enemy rig to the engine's property system and finds the rig's parts by path. The
 * paths are plain strings that a prefab can replace through the registered properties; each part
 * getter resolves its own path at the moment of the call, so a path changed later takes effect at
 * the next lookup.
 */
#include "game/characters/other_enemy.h"

#include "engine/animation/animation_player.h"
#include "game/combat/hit_box_component.h"

namespace game {

const engine::ClassInfo& OtherEnemy::static_class_info() {
    // Built once, on the first call. Asking Node2D for its info inside the lambda means the base
    // description exists before this one refers to it.
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("OtherEnemy", &engine::Node2D::static_class_info());
        i.property("range_attack", &OtherEnemy::get_range_attack, &OtherEnemy::set_range_attack)
            .property("chibi", &OtherEnemy::get_chibi, &OtherEnemy::set_chibi)
            .property("hitbox_path", &OtherEnemy::get_hitbox_path, &OtherEnemy::set_hitbox_path)
            .property("animation_player_path", &OtherEnemy::get_animation_player_path,
                      &OtherEnemy::set_animation_player_path)
            .property("effects_player_path", &OtherEnemy::get_effects_player_path, &OtherEnemy::set_effects_player_path)
            .property("bullet_spawn_point_path", &OtherEnemy::get_bullet_spawn_point_path,
                      &OtherEnemy::set_bullet_spawn_point_path);
        return i;
    }();
    return info;
}

HitBoxComponent* OtherEnemy::get_hitbox_component() const { return get_node_as<HitBoxComponent>(hitbox_path_); }

engine::AnimationPlayer* OtherEnemy::get_animation_player() const {
    return get_node_as<engine::AnimationPlayer>(animation_player_path_);
}

engine::AnimationPlayer* OtherEnemy::get_effects_player() const {
    return get_node_as<engine::AnimationPlayer>(effects_player_path_);
}

engine::Node2D* OtherEnemy::get_bullet_spawn_point() const {
    return get_node_as<engine::Node2D>(bullet_spawn_point_path_);
}

}  // namespace game
