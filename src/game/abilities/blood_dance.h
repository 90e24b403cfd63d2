// BloodDance: the hero takes the ability buff 1001 (more damage and critical chance for a while). The buff ends
// by its own timing; the effect only shows the dance and removes itself when its own timer (the child
// "Timer", a prefab setting) runs out, or at the skill's timeout. Owned like any node.
#pragma once

#include "game/abilities/skill_effect.h"

namespace game {

class BloodDance : public SkillEffect {
public:
    static constexpr std::int64_t BUFF_ID = 1001;

    void ready() override;
};

}  // namespace game
