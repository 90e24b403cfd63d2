// Area2D: an overlap area. While `monitoring`, it detects the bodies and areas whose layer meets its mask and
// reports each entry and each exit once: a pair enters when any enabled shape of one overlaps any enabled shape
// of the other, and leaves when none does (a shape disabled and enabled again is a new entry). It never reports
// itself. Reports come from the physics world after every physics step, in the order the objects joined.
// Objects that leave the tree are forgotten without a report. Owned like any node.
#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/physics/collision_object_2d.h"

namespace engine {

class PhysicsBody2D;

class Area2D : public CollisionObject2D {
public:
    Area2D() : CollisionObject2D(Kind::AREA) {}
    explicit Area2D(std::string name) : Area2D() { set_name(std::move(name)); }

    static const ClassInfo& static_class_info();
    const ClassInfo& class_info() const override { return static_class_info(); }

    // Off: it detects nothing; what it overlapped is reported as exited at the next step.
    bool is_monitoring() const { return monitoring_; }
    void set_monitoring(bool monitoring);
    // Off: other areas do not detect this one.
    bool is_monitorable() const { return monitorable_; }
    void set_monitorable(bool monitorable);

    // As of the last physics step, in the order the objects joined the world.
    std::vector<PhysicsBody2D*> get_overlapping_bodies() const;
    std::vector<Area2D*> get_overlapping_areas() const;
    bool overlaps_body(const Node* body) const;
    bool overlaps_area(const Node* area) const;
    bool has_overlapping_bodies() const;
    bool has_overlapping_areas() const;

    Signal<Area2D, PhysicsBody2D*> body_entered;
    Signal<Area2D, PhysicsBody2D*> body_exited;
    Signal<Area2D, Area2D*> area_entered;
    Signal<Area2D, Area2D*> area_exited;

private:
    friend class PhysicsWorld2D;

    // The world finds the overlaps; the area raises the reports.
    void emit_body_entered(PhysicsBody2D* body) { body_entered.emit(body); }
    void emit_body_exited(PhysicsBody2D* body) { body_exited.emit(body); }
    void emit_area_entered(Area2D* area) { area_entered.emit(area); }
    void emit_area_exited(Area2D* area) { area_exited.emit(area); }

    bool monitoring_ = true;
    bool monitorable_ = true;
    std::vector<CollisionObject2D*> overlaps_;  // sorted by registration serial; kept by the world
};

}  // namespace engine
