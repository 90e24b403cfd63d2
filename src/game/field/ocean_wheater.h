// OceanWheater: the damp sea wind. On arrival it takes half of the hero's base fire damage, which disappear()
// gives back. Drawn as drifting sea spray on a screen layer, with the wash of waves. Owned by the world's weather
// container.
#pragma once

#include "game/field/wheather_scene.h"

namespace game {

class OceanWheater : public WheatherScene {
public:
    static constexpr double FIRE_DAMAGE_SHARE = 0.5;

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

protected:
    void arrive() override;
};

}  // namespace game
