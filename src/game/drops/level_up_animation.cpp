/*
 * Ties the node's life to one run of its clip: it is freed when the clip ends, or straight away
 * when there is no clip to wait for.
 */
#include "game/drops/level_up_animation.h"

#include <string>

#include "engine/animation/animation_player.h"
#include "engine/core/log.h"

namespace game {

const engine::ClassInfo& LevelUpAnimation::static_class_info() {
    static const engine::ClassInfo info("LevelUpAnimation", &engine::Node2D::static_class_info());
    return info;
}

void LevelUpAnimation::ready() {
    auto* player = get_node_as<engine::AnimationPlayer>("AnimationPlayer");
    if (!player || !player->has_animation(CLIP)) {
        engine::log_warn("升级特效没有动画 {}", CLIP);
        queue_free();
        return;
    }
    // Connected before play, so the clip's end cannot come unheard.
    player->animation_finished.connect(*this, [this](const std::string& clip) {
        if (clip == CLIP) queue_free();
    });
    player->play(CLIP);
}

}  // namespace game
