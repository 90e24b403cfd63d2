/*
 * Keeps a node's local position, rotation and scale, and makes its global transform on demand from
 * the nearest Node2D ancestor. A read walks up first, so ancestors are current before the node's
 * own dirty flag is tested. Local changes go the other way: the hook runs and the dirty mark
 * spreads through the dependents lists. Global setters convert through the ancestor's transform
 * into local values. Draw order, visibility and tint are not cached and walk up at each call.
 */
#include "engine/scene/node2d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/scene_tree.h"

namespace engine {

const ClassInfo& Node2D::static_class_info() {
    static const ClassInfo info =
        std::move(ClassInfo("Node2D", &Node::static_class_info())
                      .property("position", &Node2D::get_position, &Node2D::set_position)
                      .property("rotation", &Node2D::get_rotation, &Node2D::set_rotation)
                      .property("rotation_degrees", &Node2D::get_rotation_degrees, &Node2D::set_rotation_degrees)
                      .property("scale", &Node2D::get_scale, &Node2D::set_scale)
                      .property("global_position", &Node2D::get_global_position, &Node2D::set_global_position)
                      .property("top_level", &Node2D::is_top_level, &Node2D::set_top_level)
                      .property("z_index", &Node2D::get_z_index, &Node2D::set_z_index)
                      .drawing_only_property()
                      .property("z_as_relative", &Node2D::is_z_relative, &Node2D::set_z_as_relative)
                      .drawing_only_property()
                      .property("visible", &Node2D::is_visible, &Node2D::set_visible)
                      .property("modulate", &Node2D::get_modulate, &Node2D::set_modulate)
                      .drawing_only_property());
    return info;
}

double Node2D::get_rotation_degrees() const { return rotation_ * 180.0 / std::numbers::pi; }

void Node2D::set_rotation_degrees(double degrees) { set_rotation(degrees * std::numbers::pi / 180.0); }

// A point straight along +y, d = (0, 5), gives atan2(5, 0) = pi/2; a point on the node itself
// gives rotation 0.
void Node2D::look_at(Vec2 global_point) {
    const Vec2 d = global_point - get_global_position();
    set_global_rotation(std::atan2(d.y, d.x));
}

Node2D::~Node2D() {
    depend_on(nullptr);
    // Each pass removes the last entry through depend_on(nullptr), so the loop ends and no
    // dependent keeps a pointer to this node.
    while (!dependents_.empty()) {
        const Node2D* d = dependents_.back();
        d->invalidate_global();
        d->depend_on(nullptr);
    }
}

Node2D* Node2D::get_parent_2d() const {
    Node* parent = get_parent();
    if (!parent) return nullptr;
    // The ancestor the cache depends on is alive (it lets its dependents go when it dies), so the same address
    // is the same node.
    if (made_under_ && parent == static_cast<Node*>(made_under_)) return made_under_;
    if (SceneTree* tree = get_tree(); tree && parent == tree->get_root()) return nullptr;  // a plain node
    for (Node* p = parent; p; p = p->get_parent())
        if (auto* n = dynamic_cast<Node2D*>(p)) return n;
    return nullptr;
}

void Node2D::depend_on(Node2D* ancestor) const {
    if (ancestor == made_under_) return;
    if (made_under_) {
        auto& list = made_under_->dependents_;
        // Removal by swapping with the last entry: taking a out of [a, b, c] moves c to slot 0, so
        // c's stored slot must become 0 too.
        list[dependent_slot_] = list.back();
        list[dependent_slot_]->dependent_slot_ = dependent_slot_;
        list.pop_back();
    }
    made_under_ = ancestor;
    if (ancestor) {
        dependent_slot_ = static_cast<std::uint32_t>(ancestor->dependents_.size());
        ancestor->dependents_.push_back(const_cast<Node2D*>(this));
    }
}

void Node2D::invalidate_global() const {
    if (global_dirty_) return;
    global_dirty_ = true;
    const_cast<Node2D*>(this)->global_transform_changed();
    for (const Node2D* d : dependents_) d->invalidate_global();
}

void Node2D::local_changed() {
    if (global_dirty_)
        global_transform_changed();  // those made from this cache were told when it went out of date
    else
        invalidate_global();
}

const Transform2D& Node2D::global_transform() const {
    Node2D* under = top_level_ ? nullptr : get_parent_2d();
    if (under != made_under_) {  // moved to another parent, or the top-level switch
        invalidate_global();
        depend_on(under);
    }
    // Bringing the ancestors up to date marks this cache out of date if theirs changed.
    const Transform2D* above = under ? &under->global_transform() : nullptr;
    if (global_dirty_) {
        global_ = above ? *above * get_transform() : get_transform();
        // Cleared only once the ancestor is up to date, so a dirty cache never has a clean
        // dependent and invalidate_global() may stop early.
        global_dirty_ = false;
    }
    return global_;
}

Transform2D Node2D::parent_global_transform() const {
    if (top_level_) return {};
    const Node2D* p = get_parent_2d();
    return p ? p->global_transform() : Transform2D{};
}

void Node2D::set_global_transform(const Transform2D& global) {
    // The fields are written directly so that local_changed() runs once, not three times. Only
    // origin, rotation and scale survive, as get_transform() rebuilds from these.
    const Transform2D local = parent_global_transform().affine_inverse() * global;
    position_ = local.origin;
    rotation_ = local.get_rotation();
    scale_ = local.get_scale();
    local_changed();
}

void Node2D::set_global_position(Vec2 position) {
    // Under an unrotated parent at (100, 0) with scale 2, global (110, 0) is stored as local (5,
    // 0).
    set_position(parent_global_transform().affine_inverse().xform(position));
}

void Node2D::set_global_rotation(double radians) { set_rotation(radians - parent_global_transform().get_rotation()); }

void Node2D::set_global_scale(Vec2 scale) {
    const Vec2 ps = parent_global_transform().get_scale();
    // A zero parent scale stores 0 instead of dividing by it.
    set_scale({ps.x != 0 ? scale.x / ps.x : 0, ps.y != 0 ? scale.y / ps.y : 0});
}

void Node2D::set_z_index(int z) { z_index_ = std::clamp(z, Z_MIN, Z_MAX); }

int Node2D::get_effective_z_index() const {
    int z = z_index_;
    if (z_relative_)
        if (const Node2D* p = get_parent_2d()) z += p->get_effective_z_index();
    // Clamped at each level: 4000 plus a child's 200 gives 4096, and a grandchild's -100 then
    // gives 3996.
    return std::clamp(z, Z_MIN, Z_MAX);
}

void Node2D::set_visible(bool visible) {
    if (visible == visible_) return;
    // Set before the signal, so handlers read the new value. Hiding an ancestor emits nothing
    // here.
    visible_ = visible;
    visibility_changed.emit();
}

bool Node2D::is_visible_in_tree() const {
    if (!is_inside_tree()) return false;
    // The walk ignores top_level_, so a top-level node is still hidden with its ancestors.
    for (const Node2D* n = this; n; n = n->get_parent_2d())
        if (!n->visible_) return false;
    return true;
}

Color Node2D::get_global_modulate() const {
    Color c = modulate_;
    for (const Node2D* p = get_parent_2d(); p; p = p->get_parent_2d()) c = c * p->modulate_;
    return c;
}

}  // namespace engine
