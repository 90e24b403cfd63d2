// CollisionObject2D: the base of everything the physics world knows (areas, static and character bodies):
// collision layer and mask (bit n-1 is layer n, layers numbered from 1 as the game numbers them) and the
// CollisionShape2D children that give it a shape. Owned like any node; while it is inside a tree it is
// registered with that tree's PhysicsWorld2D, which refers to it but never owns it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/node2d.h"

namespace engine {

class CollisionShape2D;
class PhysicsWorld2D;

class CollisionObject2D : public Node2D {
public:
    static constexpr int LAYER_COUNT = 32;
    enum class Kind { AREA, STATIC_BODY, CHARACTER_BODY };

    explicit CollisionObject2D(Kind kind) : kind_(kind) {}
    // Only the by-name properties' defaults use a bare object.
    CollisionObject2D() : CollisionObject2D(Kind::STATIC_BODY) {}
    ~CollisionObject2D() override;

    static const ClassInfo& static_class_info();
    const ClassInfo& class_info() const override { return static_class_info(); }

    Kind get_kind() const { return kind_; }
    bool is_body() const { return kind_ != Kind::AREA; }

    // The layers this object sits on, and the layers it detects (areas) or collides with (bodies).
    std::uint32_t get_collision_layer() const { return layer_; }
    void set_collision_layer(std::uint32_t bits);
    std::uint32_t get_collision_mask() const { return mask_; }
    void set_collision_mask(std::uint32_t bits);
    // One layer by its number (1 to 32); other numbers are refused with a log line.
    bool get_collision_layer_value(int layer) const;
    void set_collision_layer_value(int layer, bool on);
    bool get_collision_mask_value(int layer) const;
    void set_collision_mask_value(int layer, bool on);

    // Shape children that are inside the tree, in the order they entered; disabled ones included.
    const std::vector<CollisionShape2D*>& get_shapes() const { return shapes_; }

    // The world it is registered with (nullptr outside a tree).
    PhysicsWorld2D* get_world() const { return world_.get(); }

protected:
    void engine_enter_tree() override;
    void engine_exit_tree() override;
    void global_transform_changed() override;
    // Layers, mask or monitoring changed: the world lays its objects out anew.
    void layout_changed();

private:
    friend class CollisionShape2D;
    friend class PhysicsWorld2D;

    void add_shape(CollisionShape2D* shape);
    void remove_shape(CollisionShape2D* shape);
    // A shape of this object switched, moved or changed size: it is placed again.
    void shape_changed();

    Kind kind_;
    std::uint32_t layer_ = 1;
    std::uint32_t mask_ = 1;
    std::vector<CollisionShape2D*> shapes_;

    // World bookkeeping, valid while registered.
    WeakRef<PhysicsWorld2D> world_;
    std::uint64_t serial_ = 0;  // registration order: the world sorts overlaps by it
    std::size_t slot_ = 0;      // index in the world's list of objects
};

}  // namespace engine
