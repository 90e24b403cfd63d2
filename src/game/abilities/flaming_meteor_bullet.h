// FlamingMeteorBullet: one meteor of FlamingMeteor. It falls at (500, 1000) and removes itself 1.0 s after
// entering the scene; its hit box never hits the hero. Owned by the effect that dropped it.
#pragma once

#include "game/abilities/skill_bullet.h"

namespace game {

class FlamingMeteorBullet : public SkillBullet {
public:
    static constexpr engine::Vec2 FALL_VELOCITY{500, 1000};
    static constexpr double LIFE_TIME = 1.0;

    FlamingMeteorBullet() { set_velocity(FALL_VELOCITY); }

    // Stored in the hit box's `damage` (the meteor's fire value; the hit record carries what the hit deals).
    void set_damage(double value);

    void enter_tree() override;

private:
    bool launched_ = false;
};

}  // namespace game
