/*
 * Answers overlap queries from `overlaps_`, a list of bodies and areas mixed that the physics
 * world fills. Each query separates the two kinds with is_body, and the setters announce changed
 * flags through layout_changed without touching the list.
 */
#include "engine/physics/area_2d.h"

#include <algorithm>

#include "engine/physics/physics_body_2d.h"

namespace engine {

const ClassInfo& Area2D::static_class_info() {
    static const ClassInfo info =
        std::move(ClassInfo("Area2D", &CollisionObject2D::static_class_info())
                      .property("monitoring", &Area2D::is_monitoring, &Area2D::set_monitoring)
                      .property("monitorable", &Area2D::is_monitorable, &Area2D::set_monitorable));
    return info;
}

void Area2D::set_monitoring(bool monitoring) {
    // Setting the same value again must not announce a change.
    if (monitoring == monitoring_) return;
    monitoring_ = monitoring;
    layout_changed();
}

void Area2D::set_monitorable(bool monitorable) {
    if (monitorable == monitorable_) return;
    monitorable_ = monitorable;
    layout_changed();
}

std::vector<PhysicsBody2D*> Area2D::get_overlapping_bodies() const {
    std::vector<PhysicsBody2D*> out;
    // Copying in list order keeps the joining order. The is_body check is what makes the
    // static_cast valid.
    for (CollisionObject2D* o : overlaps_)
        if (o->is_body()) out.push_back(static_cast<PhysicsBody2D*>(o));
    return out;
}

std::vector<Area2D*> Area2D::get_overlapping_areas() const {
    std::vector<Area2D*> out;
    for (CollisionObject2D* o : overlaps_)
        if (!o->is_body()) out.push_back(static_cast<Area2D*>(o));
    return out;
}

// Compares addresses without reading through `body`, so a node of any type may be passed; an
// overlapping area gives false.
bool Area2D::overlaps_body(const Node* body) const {
    return std::any_of(overlaps_.begin(), overlaps_.end(), [&](auto* o) { return o == body && o->is_body(); });
}

bool Area2D::overlaps_area(const Node* area) const {
    return std::any_of(overlaps_.begin(), overlaps_.end(), [&](auto* o) { return o == area && !o->is_body(); });
}

bool Area2D::has_overlapping_bodies() const {
    // Stops at the first body and builds no list, so it is cheaper than testing
    // get_overlapping_bodies for empty.
    return std::any_of(overlaps_.begin(), overlaps_.end(), [](auto* o) { return o->is_body(); });
}

bool Area2D::has_overlapping_areas() const {
    return std::any_of(overlaps_.begin(), overlaps_.end(), [](auto* o) { return !o->is_body(); });
}

}  // namespace engine
