// RainyDay: muddy roads. On arrival it takes 200 from the hero's base speed; the speed rule may allow less (the
// hero never walks slower than 800), and disappear() gives back exactly the drop that happened. Drawn as
// slanting rain streaks on a screen layer, with rain and distant thunder. Owned by the world's weather container.
#pragma once

#include "game/field/wheather_scene.h"

namespace game {

class RainyDay : public WheatherScene {
public:
    static constexpr double SPEED_TAKEN = 200.0;

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

protected:
    void arrive() override;
};

}  // namespace game
