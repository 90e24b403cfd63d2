// VisionComponent: a character's sight circle. It sees both sides' bodies (layers 2 and 3, never the world's
// layer 1) and is sized by the base record's `vision`; characters resize it after computing.
#pragma once

#include "game/combat/target_range_component.h"

namespace game {

class VisionComponent : public TargetRangeComponent {
public:
    VisionComponent();

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }
};

}  // namespace game
