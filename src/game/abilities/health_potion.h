// HealthPotion: heals the hero at once by half its maximum health (never above the maximum). Owned like any
// node; it only shows the heal until its time is up.
#pragma once

#include "game/abilities/skill_effect.h"

namespace game {

class HealthPotion : public SkillEffect {
public:
    static constexpr double HEAL_SHARE = 0.5;

    void ready() override;
};

}  // namespace game
