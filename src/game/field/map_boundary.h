// MapBoundary: the overlap area a map lays around its walkable field. Whatever slips out of the field is dealt
// with here: an enemy is removed on the spot (no death, no experience, no drops, nothing raised), the hero is
// revived at the revive point through its relife(), and every other body is left alone. It watches the bodies
// of the hero's side and of the enemies (layers 2 and 3) and is itself on no layer. Owned by its map.
#pragma once

#include "engine/physics/area_2d.h"

namespace engine {
class PhysicsBody2D;
}

namespace game {

class MapBoundary : public engine::Area2D {
public:
    MapBoundary();
    explicit MapBoundary(std::string name) : MapBoundary() { set_name(std::move(name)); }

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    void on_body_entered(engine::PhysicsBody2D* body);

    void ready() override;
};

}  // namespace game
