// Camera2D: the view of the field. The current camera's position (plus its offset) appears at the centre of
// the logical canvas, and the field is drawn at `zoom` times its size: 0.5 (the battle camera's normal zoom)
// shows it at half size, 0.7 closer, 0.4 farther. Interface layers ignore it. Owned like any node; the
// tree's current camera is the one made current last.
#pragma once

#include "engine/scene/node2d.h"

namespace engine {

class SceneTree;

class Camera2D : public Node2D {
public:
    // Every camera belongs to this group, which is how a tree finds its cameras.
    static constexpr const char* GROUP = "_camera_2d";

    Camera2D();
    explicit Camera2D(std::string name);

    static const ClassInfo& static_class_info();
    const ClassInfo& class_info() const override { return static_class_info(); }

    double get_zoom() const { return zoom_; }
    // Zero, negative and non-finite zooms are refused (logged): they would fold the field to a point.
    void set_zoom(double zoom);
    // Shifts the view, in field units (a camera shake, a look ahead).
    Vec2 get_offset() const { return offset_; }
    void set_offset(Vec2 offset) { offset_ = offset; }

    bool is_current() const { return current_; }
    // Current: the other cameras of the tree stop being current.
    void set_current(bool current);
    void make_current() { set_current(true); }

    // The field point shown at the centre of the canvas.
    Vec2 get_screen_center_position() const { return get_global_position() + offset_; }
    // Field → logical canvas.
    Transform2D get_view_transform() const;
    Vec2 field_to_screen(Vec2 field_point) const { return get_view_transform().xform(field_point); }
    Vec2 screen_to_field(Vec2 screen_point) const;

protected:
    void engine_enter_tree() override;

private:
    void release_others();

    double zoom_ = 1;
    Vec2 offset_{0, 0};
    bool current_ = false;
};

// The tree's current camera, or nullptr.
Camera2D* current_camera(const SceneTree& tree);
// Field → canvas for the field's layer: the current camera's view, or the identity without one.
Transform2D field_view(const SceneTree& tree);
// Where a point of a node (its origin by default) appears on the logical canvas: through the camera for
// field nodes, directly for nodes under a CanvasLayer. Damage numbers and drops are placed with this.
Vec2 screen_position(const Node2D& node, Vec2 local_point = {0, 0});
// The field point under a canvas point (a touch on the field).
Vec2 screen_to_field(const SceneTree& tree, Vec2 screen_point);

}  // namespace engine
