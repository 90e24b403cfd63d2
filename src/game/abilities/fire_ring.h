// FireRing: a ring of fire around the hero that burns every enemy whose hurt box it enters. Its hit record has
// a fire value of 10 to 14 and, because the damage rule multiplies the record's damage by (1 + fire value),
// damage = max(hero output damage × 0.1, 2): a hit comes to 1.1–1.5 times the hero's damage stat, at least
// 22–30. The ring (child "HitBoxComponent") follows the hero. Owned like any node.
#pragma once

#include "game/abilities/skill_effect.h"

namespace game {

class HitBoxComponent;

class FireRing : public SkillEffect {
public:
    static constexpr std::int64_t MIN_FIRE = 10;
    static constexpr std::int64_t MAX_FIRE = 14;
    static constexpr double DAMAGE_SHARE = 0.1;

    HitBoxComponent* get_hit_box() const;

    void ready() override;
};

}  // namespace game
