// BootSplash: the first screen (scene "Scene/UI/BootSplash"). It plays the title clip "run" (a click or the accept
// key cuts it short), then goes on to the main menu; on a phone build with the store's Tap service it first logs
// the player in and runs the age check. The scene tree owns it as the current scene.
#pragma once

#include "engine/ui/control.h"

namespace engine {
class AnimationPlayer;
}

namespace game {

class Tap;

class BootSplash : public engine::Control {
public:
    static constexpr const char* CLIP = "run";

    // Ends the clip at once (its last frame shows) and goes on as if it had played out.
    void skip_clip();
    bool is_clip_done() const { return clip_done_; }

    void ready() override;
    void gui_input(engine::InputEvent& event) override;
    void unhandled_input(engine::InputEvent& event) override;

private:
    engine::AnimationPlayer* player() const;
    void connect_tap(Tap& tap);
    void on_clip_done();
    void go_to_main_menu();

    Tap* tap_ = nullptr;  // a service: outlives every scene
    bool clip_done_ = false;
};

}  // namespace game
