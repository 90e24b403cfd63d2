// The bodies: PhysicsBody2D is what overlap areas report as a body; StaticBody2D an obstacle that never moves by
// itself (walls, the map's boundary); CharacterBody2D (character_body_2d.h) a body moved by its velocity.
// Owned like any node.
#pragma once

#include "engine/physics/collision_object_2d.h"

namespace engine {

class PhysicsBody2D : public CollisionObject2D {
public:
    static const ClassInfo& static_class_info();
    const ClassInfo& class_info() const override { return static_class_info(); }

protected:
    explicit PhysicsBody2D(Kind kind) : CollisionObject2D(kind) {}
};

class StaticBody2D : public PhysicsBody2D {
public:
    StaticBody2D() : PhysicsBody2D(Kind::STATIC_BODY) {}
    explicit StaticBody2D(std::string name) : StaticBody2D() { set_name(std::move(name)); }

    static const ClassInfo& static_class_info();
    const ClassInfo& class_info() const override { return static_class_info(); }
};

}  // namespace engine
