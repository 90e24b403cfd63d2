// HotWheather: the scorching sun. Every tick of its repeating child timer "HeatTimer" (period a prefab setting)
// takes 1 from the hero's current health through the health rule, so a tick at 1 health kills the hero. Drawn
// as rising embers and a warm haze on a screen layer, with the crackle of a fire. Owned by the world's weather
// container.
#pragma once

#include "game/field/wheather_scene.h"

namespace game {

class HotWheather : public WheatherScene {
public:
    static constexpr double DAMAGE_PER_TICK = 1.0;

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    void tick();

protected:
    void arrive() override;
};

}  // namespace game
