// LightRush: the hero turns to lightning: base speed + 400 and a wider view (camera zoom 0.4) while it lasts;
// at the end the speed it added goes back and the zoom returns to the normal 0.5. Owned like any node.
#pragma once

#include "game/abilities/speed_effect.h"

namespace game {

class LightRush : public SpeedEffect {
public:
    static constexpr double SPEED_BONUS = 400;
    static constexpr double RUSH_ZOOM = 0.4;

    LightRush() : SpeedEffect(SPEED_BONUS) {}

    void ready() override;

protected:
    void undo_change() override;
};

}  // namespace game
