// RelifePoint: the revive point of the field. The hero is moved here when it revives, and the four markers of its
// child SpawnPoint (Point1..Point4) bound the area where enemies appear. Owned by the world scene; it registers
// itself as Master.relife_point when it enters.
#pragma once

#include "engine/scene/node2d.h"

namespace game {

class RelifePoint : public engine::Node2D {
public:
    RelifePoint() = default;

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    void enter_tree() override;
};

}  // namespace game
