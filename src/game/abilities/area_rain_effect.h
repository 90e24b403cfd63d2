// AreaRainEffect: what FlamingMeteor and IceGround share. Placed where the hero stands, it drops one projectile
// at a random point of its area on every tick of its own timer (the child "Timer", a prefab setting). The
// area comes from the sprite "Area": x a whole number from 0 to its texture width × its horizontal scale, y one
// from 0 to its texture height, both from the effect's origin. The projectiles are the effect's children and
// go with it. Owned like any node.
#pragma once

#include <memory>

#include "engine/core/variant.h"
#include "game/abilities/skill_effect.h"

namespace game {

class SkillBullet;

class AreaRainEffect : public SkillEffect {
public:
    // A point of the area, in the effect's own coordinates.
    engine::Vec2 random_point() const;

    void ready() override;

protected:
    // The projectile of one tick, built for the hero's output record as it is now; nullptr skips the tick.
    virtual std::unique_ptr<SkillBullet> make_drop(const CharacterData& hero) = 0;
    // After the projectile joined the field at its point.
    virtual void dropped(SkillBullet& /*drop*/) {}

private:
    void drop_one();
};

}  // namespace game
