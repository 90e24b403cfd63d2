// FireBall: the fireball of FireBall1. It flies by the velocity its launcher gives it and is spent by its first
// hit: it removes itself, and hits of other enemies reported in the same physics step are ignored. Owned by
// the effect that launched it.
#pragma once

#include "game/abilities/skill_bullet.h"

namespace game {

class FireBall : public SkillBullet {
public:
    void enter_tree() override;

private:
    void on_hit();

    bool spent_ = false;
    bool connected_ = false;
};

}  // namespace game
