// IceShot: one ice ball from where the effect stands: (400, 400) when the hero stands still, three times the
// hero's velocity when it walks. The ball hits for 240 % of the hero's output damage, a fifth of it as frost;
// after every hit it bursts: its record drops to 120 % (a fifth frost), a burst picture joins the ball, every
// enemy it overlaps takes the hero's own damage (SuperComputer::handle_damage, no number shown) and the ball
// is set to go 5.0 s later. The effect's end removes it in any case. Owned like any node.
#pragma once

#include "game/abilities/skill_effect.h"

namespace game {

class IceBall;

class IceShot : public SkillEffect {
public:
    static constexpr const char* BULLET = "IceBall";
    static constexpr engine::Vec2 STANDING_VELOCITY{400, 400};
    static constexpr double WALKING_SPEED_FACTOR = 3;
    static constexpr double FIRST_HIT_SHARE = 2.4;
    static constexpr double BURST_SHARE = 1.2;
    static constexpr double FROST_PART = 0.2;
    static constexpr double BURST_LIFE_TIME = 5.0;

    // nullptr before the start and once the ball is gone.
    IceBall* get_ice_ball() const { return ball_.get(); }

    void ready() override;

private:
    void on_ball_hit();

    engine::WeakRef<IceBall> ball_;
};

}  // namespace game
