// FlamingMeteor: meteors rain from where the hero stood (see AreaRainEffect). Each FlamingMeteorBullet gets the
// value hero output fire_damage × 0.1 in its hit box's `damage` and a hit record with that fire value and
// damage = max(hero output damage × 0.25, 5), so that a meteor really hurts (the damage rule reads the
// record's damage, never the hit box's). Owned like any node.
#pragma once

#include "game/abilities/area_rain_effect.h"

namespace game {

class FlamingMeteor : public AreaRainEffect {
public:
    static constexpr const char* BULLET = "FlamingMeteorBullet";
    static constexpr double FIRE_SHARE = 0.1;
    static constexpr double DAMAGE_SHARE = 0.25;

protected:
    std::unique_ptr<SkillBullet> make_drop(const CharacterData& hero) override;
};

}  // namespace game
