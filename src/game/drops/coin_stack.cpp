/*
 * Plays the collect sound, then queues one slide for each entry of MOVES on a single tween, whose
 * steps run one after another, and frees the node in the last step.
 */
#include "game/drops/coin_stack.h"

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/scene/tween.h"
#include "game/global/const.h"
#include "game/global/sound_manager.h"

namespace game {

const engine::ClassInfo& CoinStack::static_class_info() {
    static const engine::ClassInfo info("CoinStack", &engine::Node2D::static_class_info());
    return info;
}

void CoinStack::ready() {
    engine::service<SoundManager>().play_sound(Const::SOUNDS.get("CollectCoin"));
    auto tween = create_tween();
    tween->set_trans(engine::Tween::QUAD).set_ease(engine::Tween::EASE_OUT);
    for (const Move& move : MOVES) {
        if (auto* coin = get_node_as<engine::Node2D>(move.coin)) {
            tween->tween_property(*coin, "position", move.to, MOVE_SECONDS);
        } else {
            engine::log_warn("金币堆缺少 {}", move.coin);
            // The interval keeps the later coins on their beat: without `Coin2`, `Coin3` still
            // starts at 0.8 s.
            tween->tween_interval(MOVE_SECONDS);
        }
    }
    tween->tween_callback([this] { queue_free(); });
}

}  // namespace game
