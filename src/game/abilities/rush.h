// Rush: faster for a while: the hero's base speed + 200, taken back exactly at the end. Owned like any node.
#pragma once

#include "game/abilities/speed_effect.h"

namespace game {

class Rush : public SpeedEffect {
public:
    static constexpr double SPEED_BONUS = 200;
    Rush() : SpeedEffect(SPEED_BONUS) {}
};

}  // namespace game
