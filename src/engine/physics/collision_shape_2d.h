// CollisionShape2D: gives its parent CollisionObject2D (area or body) a circle, rectangle or capsule, placed
// by this node's position and rotation (scale is not applied: size the shape itself). Owned like any node;
// it only counts as a direct child of a collision object.
// Switching `disabled` while the tree is inside a frame takes effect at the end of that frame, so a shape
// switched during a physics step (or in an overlap report) changes nothing before the next step.
#pragma once

#include <string>

#include "engine/physics/shape_geometry.h"
#include "engine/scene/node2d.h"

namespace engine {

class CollisionObject2D;

class CollisionShape2D : public Node2D {
public:
    CollisionShape2D() = default;
    explicit CollisionShape2D(std::string name) : Node2D(std::move(name)) {}

    static const ClassInfo& static_class_info();
    const ClassInfo& class_info() const override { return static_class_info(); }

    ShapeKind get_shape_kind() const { return kind_; }
    void set_shape_kind(ShapeKind kind);
    // "circle", "rectangle" or "capsule", as scene files name them; other names are refused with a log line.
    std::string get_shape() const;
    void set_shape(std::string name);

    double get_radius() const { return radius_; }  // circle, capsule
    void set_radius(double radius);
    Vec2 get_size() const { return size_; }  // rectangle: full width and height
    void set_size(Vec2 size);
    double get_height() const { return height_; }  // capsule: total height, ends included
    void set_height(double height);

    // The state in force (a switch made during a frame shows here only after the frame).
    bool is_disabled() const { return disabled_; }
    void set_disabled(bool disabled);

    // The shape placed at a global transform (this node's own transform already included).
    PlacedShape placed_at(const Transform2D& global) const;
    // The parent's transform to this node, applied to the parent's global transform.
    PlacedShape placed_under(const Transform2D& parent_global) const;

    // Outline for debugging views.
    void draw(Canvas& canvas) override;
    bool is_debug_visible() const { return debug_visible_; }
    void set_debug_visible(bool visible) { debug_visible_ = visible; }

protected:
    void engine_enter_tree() override;
    void engine_exit_tree() override;
    // Moved: the owner places it again.
    void global_transform_changed() override;

private:
    friend class CollisionObject2D;

    void changed();

    ShapeKind kind_ = ShapeKind::CIRCLE;
    double radius_ = 10;
    Vec2 size_{20, 20};
    double height_ = 30;
    bool disabled_ = false;
    bool asked_disabled_ = false;  // the last switch asked for, pending until the end of the frame or made
    bool debug_visible_ = false;
    CollisionObject2D* owner_object_ = nullptr;  // the parent it joined, while inside the tree
};

}  // namespace engine
