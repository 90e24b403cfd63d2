// IceGround: ice balls rain from where the hero stood (see AreaRainEffect). Each IceBall flies at (500, 1000)
// for 2.0 s with a hit record of frost_damage = hero output frost_damage × 0.1 and a physical part, damage =
// max(hero output damage × 0.2, 4), so that a ball really hurts. Owned like any node.
#pragma once

#include "game/abilities/area_rain_effect.h"

namespace game {

class IceGround : public AreaRainEffect {
public:
    static constexpr const char* BULLET = "IceBall";
    static constexpr engine::Vec2 BALL_VELOCITY{500, 1000};
    static constexpr double BALL_LIFE_TIME = 2.0;
    static constexpr double FROST_SHARE = 0.1;
    static constexpr double DAMAGE_SHARE = 0.2;

protected:
    std::unique_ptr<SkillBullet> make_drop(const CharacterData& hero) override;
    void dropped(SkillBullet& drop) override;
};

}  // namespace game
