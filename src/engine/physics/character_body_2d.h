// CharacterBody2D: a body moved by its velocity. move_and_slide(), called from the owner's physics step, moves
// it at once by velocity × one physics step and slides it along the bodies on its mask (walls, obstacles,
// other bodies, which do not give way). Owned like any node.
#pragma once

#include <vector>

#include "engine/physics/physics_body_2d.h"
#include "engine/physics/shape_geometry.h"

namespace engine {

class CharacterBody2D : public PhysicsBody2D {
public:
    CharacterBody2D() : PhysicsBody2D(Kind::CHARACTER_BODY) {}
    explicit CharacterBody2D(std::string name) : CharacterBody2D() { set_name(std::move(name)); }

    static const ClassInfo& static_class_info();
    const ClassInfo& class_info() const override { return static_class_info(); }

    Vec2 get_velocity() const { return velocity_; }
    void set_velocity(Vec2 velocity) { velocity_ = velocity; }

    // Moves by velocity × SceneTree::PHYSICS_STEP. Against an obstacle the part of the motion and of the
    // velocity that points into it is taken away, so the body slides along it. True when it touched one.
    // Outside a tree it does nothing (and logs).
    bool move_and_slide();
    // The normal of the last obstacle touched by the last move_and_slide ((0, 0) when it touched none).
    Vec2 get_last_slide_normal() const { return last_normal_; }

private:
    struct OwnShape {
        PlacedShape shape;
        Vec2 offset;  // from the body's origin
    };

    Vec2 velocity_{0, 0};
    Vec2 last_normal_{0, 0};
    // Scratch of move_and_slide, kept to spare an allocation per step.
    std::vector<OwnShape> own_;
    std::vector<const PlacedShape*> near_;
};

}  // namespace engine
