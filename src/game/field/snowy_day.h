// SnowyDay: the freezing snow. Two one-shot child timers drive a cycle: when "FreezeTimer" runs out, a coin toss
// may freeze the hero (state FREEZEING, tinted light blue over 0.1 s) unless it is dead, and "ThawTimer" starts;
// when that runs out, the tint goes back to white and, unless the hero is dead, the hero returns to IDLE (so it
// searches afresh, frozen or not) and the next freeze timer starts. A dead hero ends the cycle; player_dead
// removes the effect. Drawn as snowfall on a screen layer, with a cold wind. Owned by the world's weather
// container.
#pragma once

#include "engine/scene/color.h"
#include "game/field/wheather_scene.h"

namespace engine {
class Timer;
}

namespace game {

class SnowyDay : public WheatherScene {
public:
    static constexpr engine::Color FROZEN_TINT{0.39, 0.58, 0.93, 1};
    static constexpr double TINT_SECONDS = 0.1;
    static constexpr const char* FREEZE_SOUND = "Assets/Sounds/Sfx/Freeze.ogg";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // The ends of the two timers.
    void on_freeze_timeout();
    void on_thaw_timeout();

    // Also thaws the tint of a hero it froze, so leaving the snow never leaves the hero blue.
    void disappear() override;

protected:
    void arrive() override;

private:
    void stop_cycle();
    static void tint_hero(engine::Color tint);

    engine::Timer* freeze_timer_ = nullptr;  // children of this node
    engine::Timer* thaw_timer_ = nullptr;
    bool tinted_ = false;
};

}  // namespace game
