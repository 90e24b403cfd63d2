/*
 * Keeps at most one camera of a tree current and turns that camera's position, offset and zoom
 * into the field-to-canvas transform. Cameras find each other through a group joined at
 * construction. The free functions look up the current camera on each call and convert points both
 * ways through its view.
 */
#include "engine/render/camera_2d.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/view.h"
#include "engine/scene/scene_tree.h"

namespace engine {

Camera2D::Camera2D() { add_to_group(GROUP); }

Camera2D::Camera2D(std::string name) : Node2D(std::move(name)) { add_to_group(GROUP); }

const ClassInfo& Camera2D::static_class_info() {
    static const ClassInfo info = std::move(ClassInfo("Camera2D", &Node2D::static_class_info())
                                                .property("zoom", &Camera2D::get_zoom, &Camera2D::set_zoom)
                                                .property("offset", &Camera2D::get_offset, &Camera2D::set_offset)
                                                .property("current", &Camera2D::is_current, &Camera2D::set_current));
    return info;
}

void Camera2D::set_zoom(double zoom) {
    // Written as a negated comparison so that NaN, which fails every comparison, is refused too;
    // the old zoom stays.
    if (!(zoom > 0) || !std::isfinite(zoom)) {
        log_warn("镜头缩放无效: {}", zoom);
        return;
    }
    zoom_ = zoom;
}

void Camera2D::set_current(bool current) {
    current_ = current;
    if (current_) release_others();
}

void Camera2D::engine_enter_tree() {
    // A camera made current outside a tree could not release the others then, so it takes over on
    // entering.
    if (current_) release_others();
}

void Camera2D::release_others() {
    if (!is_inside_tree()) return;
    // Writes the flag directly; the other cameras need no release pass of their own.
    for (Node* n : get_tree()->get_nodes_in_group(GROUP))
        if (auto* other = dynamic_cast<Camera2D*>(n); other && other != this) other->current_ = false;
}

Transform2D Camera2D::get_view_transform() const {
    const Vec2 c = get_screen_center_position();
    Transform2D t;
    t.x = {zoom_, 0};
    t.y = {0, zoom_};
    // With zoom 0.5 and centre (1000, 2000) on the 1080 × 1920 canvas the origin is (40, -40), so
    // the centre lands on 540, 960.
    t.origin = {CANVAS_WIDTH / 2 - c.x * zoom_, CANVAS_HEIGHT / 2 - c.y * zoom_};
    return t;
}

Vec2 Camera2D::screen_to_field(Vec2 screen_point) const {
    // The inverse exists because set_zoom keeps the zoom above zero.
    return get_view_transform().affine_inverse().xform(screen_point);
}

Camera2D* current_camera(const SceneTree& tree) {
    for (Node* n : tree.get_nodes_in_group(Camera2D::GROUP))
        if (auto* camera = dynamic_cast<Camera2D*>(n); camera && camera->is_current()) return camera;
    return nullptr;
}

Transform2D field_view(const SceneTree& tree) {
    const Camera2D* camera = current_camera(tree);
    return camera ? camera->get_view_transform() : Transform2D{};
}

Vec2 screen_position(const Node2D& node, Vec2 local_point) {
    const Vec2 global = node.to_global(local_point);
    // Under a CanvasLayer global coordinates already are canvas coordinates; outside a tree there
    // is no camera to ask.
    if (canvas_layer_of(node) || !node.is_inside_tree()) return global;
    return field_view(*node.get_tree()).xform(global);
}

Vec2 screen_to_field(const SceneTree& tree, Vec2 screen_point) {
    return field_view(tree).affine_inverse().xform(screen_point);
}

}  // namespace engine
