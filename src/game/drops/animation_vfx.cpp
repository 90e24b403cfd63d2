/*
 * Starts the effect's one clip through its child player; when the child or the clip is missing it
 * logs a warning and leaves the node in place without playing anything.
 */
#include "game/drops/animation_vfx.h"

#include "engine/core/log.h"

namespace game {

const engine::ClassInfo& AnimationVFX::static_class_info() {
    static const engine::ClassInfo info("AnimationVFX", &engine::Node2D::static_class_info());
    return info;
}

engine::AnimationPlayer* AnimationVFX::get_animation_player() const {
    return get_node_as<engine::AnimationPlayer>("AnimationPlayer");
}

void AnimationVFX::set_sprite() {
    engine::AnimationPlayer* player = get_animation_player();
    if (!player || !player->has_animation(CLIP)) {
        engine::log_warn("特效 {} 没有动画 {}", get_name(), CLIP);
        return;
    }
    player->play(CLIP);
}

}  // namespace game
