// Node2D: a node with a place on the 2D canvas: position, rotation, scale, draw order, visibility and tint,
// each composed with the nearest Node2D ancestor (plain Nodes in between are skipped). Owned like any node.
// The global transform is kept between calls: a node that made its own from an ancestor's is marked out of date
// by that ancestor whenever the ancestor's changes, and a moved or removed ancestor is noticed on the way up,
// so asking again costs a short walk up the parents and no arithmetic.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/color.h"
#include "engine/scene/node.h"
#include "engine/scene/transform2d.h"

namespace engine {

class Canvas;

class Node2D : public Node {
public:
    static constexpr int Z_MIN = -4096;
    static constexpr int Z_MAX = 4096;

    Node2D() = default;
    explicit Node2D(std::string name) : Node(std::move(name)) {}
    ~Node2D() override;

    static const ClassInfo& static_class_info();
    const ClassInfo& class_info() const override { return static_class_info(); }

    Vec2 get_position() const { return position_; }
    void set_position(Vec2 position) {
        position_ = position;
        local_changed();
    }
    double get_rotation() const { return rotation_; }  // radians, clockwise on screen
    void set_rotation(double radians) {
        rotation_ = radians;
        local_changed();
    }
    double get_rotation_degrees() const;
    void set_rotation_degrees(double degrees);
    Vec2 get_scale() const { return scale_; }
    void set_scale(Vec2 scale) {
        scale_ = scale;
        local_changed();
    }
    void translate(Vec2 offset) { set_position(position_ + offset); }
    void rotate(double radians) { set_rotation(rotation_ + radians); }
    // Turns the +x axis towards a point given in global coordinates.
    void look_at(Vec2 global_point);

    // A top-level node ignores its parents' transforms (projectiles fired by a moving character).
    bool is_top_level() const { return top_level_; }
    void set_top_level(bool top_level) {
        top_level_ = top_level;
        local_changed();
    }

    // Neither rotated nor scaled transforms skip the trigonometry.
    Transform2D get_transform() const {
        if (rotation_ == 0 && scale_.x == 1 && scale_.y == 1) return Transform2D{{1, 0}, {0, 1}, position_};
        return Transform2D::make(position_, rotation_, scale_);
    }
    Transform2D get_global_transform() const { return global_transform(); }
    void set_global_transform(const Transform2D& global);
    Vec2 get_global_position() const { return get_global_transform().origin; }
    void set_global_position(Vec2 position);
    double get_global_rotation() const { return get_global_transform().get_rotation(); }
    void set_global_rotation(double radians);
    Vec2 get_global_scale() const { return get_global_transform().get_scale(); }
    void set_global_scale(Vec2 scale);
    Vec2 to_global(Vec2 local_point) const { return get_global_transform().xform(local_point); }
    Vec2 to_local(Vec2 global_point) const { return get_global_transform().affine_inverse().xform(global_point); }

    // Draw order; a relative z adds the parent's effective z. Clamped to [Z_MIN, Z_MAX].
    int get_z_index() const { return z_index_; }
    void set_z_index(int z);
    bool is_z_relative() const { return z_relative_; }
    void set_z_as_relative(bool relative) { z_relative_ = relative; }
    int get_effective_z_index() const;

    bool is_visible() const { return visible_; }
    void set_visible(bool visible);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    // Inside a tree, visible, and every Node2D ancestor visible too.
    bool is_visible_in_tree() const;
    Signal<Node2D> visibility_changed;

    Color get_modulate() const { return modulate_; }
    void set_modulate(Color modulate) { modulate_ = modulate; }
    // This tint multiplied by every Node2D ancestor's.
    Color get_global_modulate() const;

    // Called by the draw pass each frame while visible in the tree, with the canvas set to this node's global
    // transform and tint. Children draw after their parent (at the same z).
    virtual void draw(Canvas& /*canvas*/) {}

    // The nearest Node2D among the ancestors, or nullptr.
    Node2D* get_parent_2d() const;

protected:
    // The global transform may have changed: this node's own transform was set, or that of an ancestor it
    // made its global one from. Also runs while such an ancestor is being destroyed, so it must not walk up.
    virtual void global_transform_changed() {}

private:
    // The cached global transform, made again first when it is out of date.
    const Transform2D& global_transform() const;
    Transform2D parent_global_transform() const;
    void local_changed();
    // Marks the cache and those made from it out of date (stops at caches already out of date: theirs are too).
    void invalidate_global() const;
    // Makes this node's cache depend on `ancestor` (nullptr: on none).
    void depend_on(Node2D* ancestor) const;

    // Hot data first: the transform and its cache.
    Vec2 position_{0, 0};
    double rotation_ = 0;
    Vec2 scale_{1, 1};
    bool top_level_ = false;
    mutable bool global_dirty_ = true;
    mutable std::uint32_t dependent_slot_ = 0;  // index in made_under_->dependents_
    mutable Node2D* made_under_ = nullptr;      // the nearest Node2D ancestor the cache was made from
    mutable Transform2D global_;
    mutable std::vector<Node2D*> dependents_;  // nodes whose caches were made from this one's

    int z_index_ = 0;
    bool z_relative_ = true;
    bool visible_ = true;
    Color modulate_{};
};

}  // namespace engine
