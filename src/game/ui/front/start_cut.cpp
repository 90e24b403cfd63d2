/*
 * Plays the intro dialogue and replaces the scene with the world when it ends. Both the balloon's
 * end and a failed start emit dialogue_ok, whose handler makes the change. That handler must be
 * connected first, because a failed start emits while ready() is still running.
 */
#include "game/ui/front/start_cut.h"

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/dialogue_balloon.h"
#include "game/global/builder.h"
#include "game/global/event_bus.h"

namespace game {

const engine::ClassInfo& StartCut::static_class_info() {
    static const engine::ClassInfo info("StartCut", &engine::Control::static_class_info());
    return info;
}

void StartCut::ready() {
    auto& bus = engine::service<EventBus>();
    bus.dialogue_ok.connect(*this, [this](const std::string& key) {
        // The signal carries keys of other dialogues too, and leaving_ keeps a repeated one from
        // changing the scene twice.
        if (key != DIALOGUE_KEY || leaving_) return;
        leaving_ = true;
        if (engine::SceneTree* tree = get_tree()) tree->change_scene(std::string(prefabs::WORLD));
    });
    engine::Node* layer = get_node("%BalloonLayer");
    engine::DialogueBalloon* balloon = show_dialogue_balloon(layer ? *layer : *this, DIALOGUE, DIALOGUE_TITLE);
    if (!balloon) {
        // A broken intro must not keep the new hero out of the game.
        engine::log_error("开场对话无法播放, 直接进入战场");
        bus.dialogue_ok.emit(DIALOGUE_KEY);
        return;
    }
    balloon->dialogue_ended.connect(*this, [] { engine::service<EventBus>().dialogue_ok.emit(DIALOGUE_KEY); });
}

}  // namespace game
