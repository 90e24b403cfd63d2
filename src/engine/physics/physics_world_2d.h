// PhysicsWorld2D: the physics of one scene tree. It is a node the first collision object to enter a tree adds
// under the tree's root (named "PhysicsWorld2D"), so it lives and dies with the tree; the objects register
// with it while they are inside the tree and it refers to them, never owning them.
// After every physics step (the tree's physics_frame: every node's physics_process, timers and tweens have
// run) it finds the overlaps of all monitoring areas, then reports the entries and exits. It also serves
// CharacterBody2D::move_and_slide with the placed shapes of the bodies, computed once per physics step.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/shape_geometry.h"
#include "engine/scene/node.h"

namespace engine {

class Area2D;
class CollisionObject2D;
class SceneTree;

class PhysicsWorld2D : public Node {
public:
    static constexpr const char* NODE_NAME = "PhysicsWorld2D";

    PhysicsWorld2D() : Node(NODE_NAME) {}

    static const ClassInfo& static_class_info();
    const ClassInfo& class_info() const override { return static_class_info(); }

    // The tree's world, added under its root when there is none yet.
    static PhysicsWorld2D& of(SceneTree& tree);

    // Collision objects registered now (areas and bodies).
    std::size_t get_object_count() const { return object_count_; }

    // Finds the overlaps and reports what changed since the last call. Runs after each physics step.
    void flush_overlaps();

    struct SolidShape {
        CollisionObject2D* owner;
        PlacedShape shape;
    };
    // The enabled shapes of every body on some layer, placed as they stood when first asked for in the
    // current physics step (bodies moved later in the same step are seen at their earlier place).
    const std::vector<SolidShape>& solid_shapes();
    // A new number for a round of placing objects (see CollisionObject2D).
    std::uint64_t next_pass() { return ++pass_; }

protected:
    void engine_enter_tree() override;
    void engine_exit_tree() override;

private:
    friend class CollisionObject2D;

    struct Proxy {
        CollisionObject2D* owner;
        PlacedShape shape;
    };
    // What the inner overlap loop reads, packed together.
    struct ProxyBounds {
        double x, y, bound;
        std::uint32_t slot;  // of the owner in objects_
        bool circle;         // then the bound is the shape
    };
    struct ProxyRange {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };
    struct Report {
        WeakRef<Area2D> area;
        WeakRef<CollisionObject2D> other;
        bool entered;
    };

    // Overlap lists are sorted by registration serial, so membership is a binary search.
    static bool earlier(const CollisionObject2D* a, const CollisionObject2D* b);
    void add_object(CollisionObject2D* object);
    void remove_object(CollisionObject2D* object);
    void shapes_changed() { solids_dirty_ = true; }
    void compact();
    void place_proxies();
    void detect(Area2D& area, std::uint32_t slot);
    void diff(Area2D& area);
    void emit_reports();

    std::vector<CollisionObject2D*> objects_;  // in the order they joined; removed ones leave null slots
    bool has_holes_ = false;
    std::size_t object_count_ = 0;
    std::uint64_t next_serial_ = 0;
    std::uint64_t pass_ = 0;
    std::uint64_t detector_mark_ = 0;

    std::vector<Proxy> proxies_;
    std::vector<ProxyBounds> bounds_;   // one per proxy
    std::vector<std::uint64_t> marks_;  // per slot: the last detector that found it, so each pair counts once
    std::vector<std::uint32_t> found_slots_;
    std::vector<ProxyRange> ranges_;  // per slot of objects_
    std::array<std::vector<std::uint32_t>, 32> by_layer_;
    std::vector<CollisionObject2D*> found_;
    std::vector<Report> reports_;

    std::vector<SolidShape> solids_;
    std::int64_t solids_step_ = -1;
    bool solids_dirty_ = true;
};

}  // namespace engine
