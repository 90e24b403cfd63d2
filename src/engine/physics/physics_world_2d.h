// PhysicsWorld2D: the physics of one scene tree. It is a node the first collision object to enter a tree adds
// under the tree's root (named "PhysicsWorld2D"), so it lives and dies with the tree; the objects register
// with it while they are inside the tree and it refers to them, never owning them.
// After every physics step (the tree's physics_frame: every node's physics_process, timers and tweens have
// run) it finds the overlaps of all monitoring areas, then reports the entries and exits. It also serves
// CharacterBody2D::move_and_slide with the placed shapes of the bodies, computed once per physics step.
//
// The placed shapes are kept between steps in flat arrays; an object is placed again only when it or an
// ancestor moved or its shapes changed (the nodes tell the world). Objects that join are appended at the next
// pass; ones that leave leave empty slots, switched off, until a quarter of the slots are empty; the arrays are
// laid out anew only then, or when a placed object changes layers or gains or loses a shape. Each area is tested
// against the objects on the layers of its mask only: one list per distinct mask, kept sorted along x so an area looks
// at the objects across its own width.
#pragma once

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
    // The enabled shapes of every body on a layer of `mask`, in joining order, placed as they stood when first
    // asked for in the current physics step (bodies moved later in the same step are seen at their earlier
    // place).
    const std::vector<SolidShape>& solid_shapes(std::uint32_t mask);

protected:
    void engine_enter_tree() override;
    void engine_exit_tree() override;

private:
    friend class CollisionObject2D;
    friend class Area2D;

    struct Proxy {
        CollisionObject2D* owner;
        PlacedShape shape;
    };
    // What the overlap loops read, packed together.
    struct ProxyBounds {
        double x, y, bound;
        std::uint32_t slot;  // of the owner in objects_
        bool circle;         // then the bound is the shape
        bool enabled;
    };
    struct ProxyRange {
        std::uint32_t first = 0;
        std::uint32_t count = 0;  // every shape of the object, disabled ones included
    };
    struct Candidate {
        double x, y, bound;
        std::uint32_t slot;
        std::uint32_t proxy;
        bool circle;
        bool enabled;
    };
    // The proxies an area with this mask may detect, sorted by x.
    struct Candidates {
        std::uint32_t mask;
        std::vector<Candidate> sorted;
        double widest = 0;  // the largest bound among them
    };
    struct Solids {
        std::uint32_t mask;
        std::vector<SolidShape> shapes;
        bool built = false;  // for the current placing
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
    // Told by the objects: moved (or an ancestor did), shapes switched or resized, layers or monitoring changed.
    void object_moved(const CollisionObject2D& object);
    void shapes_changed(const CollisionObject2D& object);
    void layout_changed(const CollisionObject2D& object);

    void compact();
    // Brings the placed shapes up to date: lays them out anew, or places again what moved.
    void refresh();
    void lay_out();
    // Gives the object in the next slot its proxies (and a place in the candidate lists already made).
    void append(std::uint32_t slot);
    void place(std::uint32_t slot);
    Candidates& candidates(std::uint32_t mask);
    void sort_candidates();
    void detect(Area2D& area, std::uint32_t slot);
    void diff(Area2D& area);
    void emit_reports();

    std::vector<CollisionObject2D*> objects_;  // in the order they joined; removed ones leave null slots
    std::size_t holes_ = 0;
    std::size_t object_count_ = 0;
    std::uint64_t next_serial_ = 0;

    bool layout_dirty_ = true;
    std::vector<Proxy> proxies_;
    std::vector<ProxyBounds> bounds_;        // one per proxy
    std::vector<ProxyRange> ranges_;         // per slot of objects_ laid out; later slots are appended
    std::vector<std::uint8_t> moved_;        // per slot: to be placed again
    std::vector<std::uint32_t> detectable_;  // proxies others may detect, in joining order
    std::vector<Candidates> candidates_;     // few: one per distinct mask of the monitoring areas
    std::vector<std::uint64_t> marks_;       // per slot: the last detector that found it, so pairs count once
    std::uint64_t detector_mark_ = 0;
    std::vector<std::uint32_t> found_slots_;
    std::vector<CollisionObject2D*> found_;
    std::vector<Report> reports_;

    std::vector<Solids> solids_;
    std::int64_t solids_step_ = -1;
    bool solids_stale_ = true;  // objects joined or left, or shapes changed, since the lists were made
};

}  // namespace engine
