// WhirlWind: the hero spins its blade. The clip "run" of the child "AnimationPlayer" swings the blade's hit
// box (child "Blade/SimpleHitBoxComponent") round the hero; every enemy hurt box it enters takes a hit of
// damage = max(hero output damage × 0.37, 10). Owned like any node.
#pragma once

#include "game/abilities/skill_effect.h"

namespace game {

class SimpleHitBoxComponent;

class WhirlWind : public SkillEffect {
public:
    static constexpr double DAMAGE_SHARE = 0.37;
    static constexpr const char* CLIP = "run";

    SimpleHitBoxComponent* get_hit_box() const;

    void ready() override;
};

}  // namespace game
