// FireBall1: throws a fireball (the child "FireBall") from where the hero stands at the hero's target, with
// damage = hero output damage × 2.4 × 0.8 and a speed of 500 to 1000. Without a target it flies straight the
// way the hero faces. The ball is spent by its first hit; the effect's end removes it in any case.
// Owned like any node.
#pragma once

#include "game/abilities/skill_effect.h"

namespace game {

class FireBall;

class FireBall1 : public SkillEffect {
public:
    static constexpr double DAMAGE_SHARE = 2.4 * 0.8;
    static constexpr double MIN_SPEED = 500;
    static constexpr double MAX_SPEED = 1000;

    // nullptr once it is spent.
    FireBall* get_fire_ball() const;

    void ready() override;
};

}  // namespace game
