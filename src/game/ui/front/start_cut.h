// StartCut: the intro scene (scene "Scene/UI/StartCut") between character creation and the first fight. It plays
// the intro dialogue "Assets/Dialogues/Start"; its end raises EventBus.dialogue_ok("Start"), on which the scene is
// replaced by the world, which starts a fresh game in the chosen slot. The scene tree owns it.
#pragma once

#include <string_view>

#include "engine/ui/control.h"

namespace game {

class StartCut : public engine::Control {
public:
    static constexpr std::string_view SCENE = "Scene/UI/StartCut";
    static constexpr const char* DIALOGUE = "Assets/Dialogues/Start";
    static constexpr const char* DIALOGUE_TITLE = "start";
    static constexpr const char* DIALOGUE_KEY = "Start";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    void ready() override;

private:
    bool leaving_ = false;
};

}  // namespace game
