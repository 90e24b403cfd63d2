#include "engine/physics/character_body_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/scene/scene_tree.h"

namespace engine {

namespace {
// Push-outs per sub-step: a corner needs two, the rest is safety.
constexpr int MAX_PUSHES = 4;
// A body never moves more than this share of its smallest shape in one sub-step, so it cannot pass through
// an obstacle at speed.
constexpr double SUB_STEP_SHARE = 0.5;
constexpr double MIN_SUB_STEP = 1.0;

double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// Takes away the part of `v` pointing into the obstacle whose normal is `n`.
Vec2 slide(Vec2 v, Vec2 n) {
    const double into = dot(v, n);
    return into < 0 ? v - n * into : v;
}
}  // namespace

const ClassInfo& CharacterBody2D::static_class_info() {
    static const ClassInfo info =
        std::move(ClassInfo("CharacterBody2D", &PhysicsBody2D::static_class_info())
                      .property("velocity", &CharacterBody2D::get_velocity, &CharacterBody2D::set_velocity));
    return info;
}

bool CharacterBody2D::move_and_slide() {
    PhysicsWorld2D* world = get_world();
    if (!world) {
        log_warn("{}: 不在场景树中, 不能移动", get_name());
        return false;
    }
    last_normal_ = {0, 0};
    Vec2 motion = velocity_ * SceneTree::PHYSICS_STEP;
    const Transform2D xf = get_global_transform();
    const Vec2 start = xf.origin;

    own_.clear();
    double smallest = 0;
    Vec2 reach{0, 0};  // half size of the box around all our shapes, from the origin
    for (const CollisionShape2D* s : get_shapes()) {
        if (s->is_disabled()) continue;
        OwnShape o{s->placed_under(xf), {}};
        o.offset = o.shape.position - start;
        smallest = own_.empty() ? o.shape.bound : std::min(smallest, o.shape.bound);
        reach = {std::max(reach.x, std::abs(o.offset.x) + o.shape.box.x),
                 std::max(reach.y, std::abs(o.offset.y) + o.shape.box.y)};
        own_.push_back(o);
    }

    // Obstacles whose box meets the box around the whole path: on our mask, not ourselves.
    near_.clear();
    if (!own_.empty() && get_collision_mask() != 0) {
        PlacedShape path;
        path.position = start + motion * 0.5;
        path.box = {reach.x + std::abs(motion.x) / 2, reach.y + std::abs(motion.y) / 2};
        for (const auto& solid : world->solid_shapes(get_collision_mask()))
            if (solid.owner != this && boxes_meet(path, solid.shape)) near_.push_back(&solid.shape);
    }

    Vec2 position = start;
    if (near_.empty()) {
        position = position + motion;
    } else {
        const double sub_length = std::max(MIN_SUB_STEP, smallest * SUB_STEP_SHARE);
        const double length = std::sqrt(motion.x * motion.x + motion.y * motion.y);
        const int subs = std::max(1, static_cast<int>(std::ceil(length / sub_length)));
        Vec2 step = motion * (1.0 / subs);
        for (int i = 0; i < subs; ++i) {
            position = position + step;
            for (int push = 0; push < MAX_PUSHES; ++push) {
                std::optional<Contact> deepest;
                for (OwnShape& o : own_) {
                    o.shape.position = position + o.offset;
                    for (const PlacedShape* obstacle : near_) {
                        auto c = find_contact(o.shape, *obstacle);
                        if (c && (!deepest || c->depth > deepest->depth)) deepest = c;
                    }
                }
                if (!deepest) break;
                last_normal_ = deepest->normal;
                position = position + deepest->normal * deepest->depth;
                velocity_ = slide(velocity_, deepest->normal);
                step = slide(step, deepest->normal);
                if (deepest->depth <= 0) break;
            }
        }
    }
    if (position != start) set_global_position(position);
    return last_normal_ != Vec2{0, 0};
}

}  // namespace engine
