// The world keeps placed shapes between steps and places again only what it is told moved, and it only looks
// at candidates across an area's width: these check that nothing is missed (moves of any ancestor, of a shape,
// later layer and monitoring changes) and that a crowded, changing field finds what testing every pair finds.
#include <gtest/gtest.h>
#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <numbers>

#include "engine/core/random.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/scene/scene_tree.h"
#include "physics_test_util.h"

using engine::Area2D;
using engine::CharacterBody2D;
using engine::CollisionObject2D;
using engine::CollisionShape2D;
using engine::Node2D;
using engine::SceneTree;
using engine::Vec2;
using physics_test::add_object;
using physics_test::layer_bit;
using physics_test::ReportLog;
using Lines = std::vector<std::string>;

// Every case starts apart, changes one thing and allows one step, after which the log must hold
// exactly one entry. The starting distance from area to body is about 316, against radii of 20 and
// 10.
TEST(PhysicsWorldPlacement, AreasFollowWhateverMovesThem) {
    // Carrier -> Pivot -> Area (r 20, 100 to the right of the pivot) -> its shape; the body waits at (0, 300).
    struct Rig {
        SceneTree tree;
        CharacterBody2D* carrier;
        Node2D* pivot;
        Area2D* area;
        CollisionShape2D* shape;
        Rig() {
            // Layer 0 and mask 0 keep the carrier out of all detection, so it only moves the area.
            carrier = add_object<CharacterBody2D>(*tree.get_root(), "Carrier", {0, 0}, 5, 0, 0);
            pivot = carrier->add_child(std::make_unique<Node2D>("Pivot"));
            area = add_object<Area2D>(*pivot, "Area", {100, 0}, 20, 0, layer_bit(3));
            // The circle from add_circle is the area's first child, which is what makes this cast
            // valid.
            shape = static_cast<CollisionShape2D*>(area->get_child(0));
            add_object<CharacterBody2D>(*tree.get_root(), "Body", {0, 300}, 10, layer_bit(3), 0);
        }
    };
    const struct {
        const char* label;
        // A plain function pointer is enough, since the lambdas capture nothing and get the rig as
        // an argument.
        void (*change)(Rig&);
    } cases[] = {
        {"carrier moved",
         [](Rig& r) {
             // -100 plus the area's own 100 puts it at (0, 300), right on the body.
             r.carrier->set_position({-100, 300});
         }},
        {"carrier turned",
         [](Rig& r) {
             r.carrier->set_position({0, 200});
             // This step settles the move at (100, 200), still 141 from the body, so that the turn
             // alone has to bring the area over.
             r.tree.step_physics(1);
             r.carrier->set_rotation(std::numbers::pi / 2);  // the area swings down onto the body
         }},
        {"pivot moved",
         [](Rig& r) {
             r.pivot->set_position({-100, 300});
         }},
        {"area moved by its global place",
         [](Rig& r) {
             // 10 from the body, within the 30 that the two radii span.
             r.area->set_global_position({0, 290});
         }},
        {"shape node moved",
         [](Rig& r) {
             // Only the shape moves: the area stays at (100, 0), and the shape's own offset takes
             // it to (0, 300).
             r.shape->set_position({-100, 300});
         }},
        {"shape grown", [](Rig& r) { r.shape->set_radius(400); }},
        {"area moved to another parent",
         [](Rig& r) {
             Node2D* other = r.tree.get_root()->add_child(std::make_unique<Node2D>("Other"));
             other->set_position({-100, 300});
             // remove_child hands over ownership and add_child takes it. The area keeps its local
             // (100, 0), so under the new parent it lands at (0, 300).
             other->add_child(r.pivot->remove_child(r.area));
         }},
    };
    for (const auto& c : cases) {
        Rig r;
        ReportLog log;
        log.watch(*r.area);
        // Lets the world place everything once; without it the change would be part of the first
        // placement and would test nothing.
        r.tree.step_physics(1);
        c.change(r);
        r.tree.step_physics(1);
        EXPECT_EQ(log.lines, Lines{"+Body"}) << c.label;
    }
}

// The three circles overlap from start to end and nothing moves, so each report can come only from
// a change of layer, mask or monitoring.
TEST(PhysicsWorldPlacement, LayersMasksAndMonitoringChangedLaterTakeEffect) {
    SceneTree tree;
    Area2D* detector = add_object<Area2D>(*tree.get_root(), "Detector", {0, 0}, 30, 0, layer_bit(2));
    auto* body = add_object<CharacterBody2D>(*tree.get_root(), "Body", {10, 0}, 10, layer_bit(3), 0);
    Area2D* other = add_object<Area2D>(*tree.get_root(), "Other", {-10, 0}, 10, layer_bit(5), 0);
    ReportLog log;
    log.watch(*detector);
    tree.step_physics(1);
    EXPECT_TRUE(log.lines.empty());

    // Adds layer 2 beside layer 3, which now meets the detector's mask.
    body->set_collision_layer_value(2, true);
    tree.step_physics(1);
    EXPECT_EQ(log.lines, Lines{"+Body"});
    // This time the watching side changes: the mask takes in layer 5, where Other already is.
    detector->set_collision_mask_value(5, true);
    tree.step_physics(1);
    EXPECT_EQ(log.lines, (Lines{"+Body", "+Other"}));
    other->set_monitorable(false);
    // Both overlaps end in the same step. The body's exit is expected first, although Other was
    // switched off before it.
    body->set_collision_layer(layer_bit(3));
    tree.step_physics(1);
    EXPECT_EQ(log.lines, (Lines{"+Body", "+Other", "-Body", "-Other"}));
    other->set_monitorable(true);
    tree.step_physics(1);
    // An area that stops monitoring must report the exit of what it still held. That is only
    // Other, as the body left earlier.
    detector->set_monitoring(false);
    tree.step_physics(1);
    EXPECT_EQ(log.lines, (Lines{"+Body", "+Other", "-Body", "-Other", "+Other", "-Other"}));
}

TEST(PhysicsWorldPlacement, FindsWhatTestingEveryPairFinds) {
    // Shapes of every kind and very different sizes wander, turn, switch and change layers; after each step
    // every area's overlaps must be exactly those a test of every shape pair gives.
    engine::Random random(11);
    SceneTree tree;
    engine::Node* root = tree.get_root();
    std::vector<CollisionObject2D*> objects;
    std::vector<CollisionShape2D*> shapes;
    for (int i = 0; i < 60; ++i) {
        // Areas and bodies alternate, 30 of each, so both kinds are spread over the joining order.
        const bool area = i % 2 == 0;
        std::unique_ptr<CollisionObject2D> o;
        if (area)
            o = std::make_unique<Area2D>(fmt::format("A{}", i));
        else
            o = std::make_unique<CharacterBody2D>(fmt::format("B{}", i));
        o->set_collision_layer(layer_bit(static_cast<int>(random.int_range(1, 3))));
        // Areas also watch layer 2, which makes matches more frequent; bodies have mask 0 and look
        // for nothing.
        o->set_collision_mask(area ? layer_bit(static_cast<int>(random.int_range(1, 3))) | layer_bit(2) : 0);
        // Every third object gets two shapes, so one pair of objects can touch through several
        // shape pairs and must still be found once.
        for (int k = 0; k < (i % 3 == 0 ? 2 : 1); ++k) {
            auto s = std::make_unique<CollisionShape2D>("Shape");
            const double size = i == 0 ? 900 : random.real_range(2, 80);  // one wide area among small ones
            switch (random.int_range(0, 2)) {
                case 0:
                    s->set_radius(size);
                    break;
                case 1:
                    s->set_shape_kind(engine::ShapeKind::RECTANGLE);
                    s->set_size({size, random.real_range(2, 80)});
                    break;
                default:
                    s->set_shape_kind(engine::ShapeKind::CAPSULE);
                    // The height is twice the diameter, so there is a straight part at any size:
                    // size 80 gives radius 20 and height 80.
                    s->set_radius(size / 4);
                    s->set_height(size);
            }
            // Off the object's origin, so that turning the object also moves its shapes.
            s->set_position({random.real_range(-20, 20), random.real_range(-20, 20)});
            shapes.push_back(o->add_child(std::move(s)));
        }
        o->set_position({random.real_range(0, 600), random.real_range(0, 600)});
        objects.push_back(root->add_child(std::move(o)));
    }
    // The reference answer, one way only: the mask of `a` against the layer of `b`. Shapes are
    // placed from their current global transforms, without asking the world for anything it has
    // kept.
    auto detects = [](const CollisionObject2D& a, const CollisionObject2D& b) {
        // Without the identity check, an area whose mask includes its own layer would find itself.
        if (&a == &b || !(a.get_collision_mask() & b.get_collision_layer())) return false;
        if (auto* other = dynamic_cast<const Area2D*>(&b); other && !other->is_monitorable()) return false;
        for (const CollisionShape2D* sa : a.get_shapes())
            for (const CollisionShape2D* sb : b.get_shapes())
                if (!sa->is_disabled() && !sb->is_disabled() &&
                    engine::shapes_overlap(sa->placed_at(sa->get_global_transform()),
                                           sb->placed_at(sb->get_global_transform())))
                    return true;
        return false;
    };
    int pairs = 0;
    for (int step = 0; step < 80; ++step) {
        for (CollisionObject2D* o : objects) {
            // Some objects rest in each step, so places kept from earlier steps are tested
            // alongside fresh ones.
            if (random.unit() < 0.7) o->translate({random.real_range(-60, 60), random.real_range(-60, 60)});
            if (random.unit() < 0.1) o->rotate(random.real_range(-1, 1));
            if (random.unit() < 0.02) o->set_collision_layer(layer_bit(static_cast<int>(random.int_range(1, 3))));
            if (auto* a = dynamic_cast<Area2D*>(o); a && random.unit() < 0.02) a->set_monitorable(!a->is_monitorable());
        }
        for (CollisionShape2D* s : shapes)
            if (random.unit() < 0.05) s->set_disabled(!s->is_disabled());
        // All changes come before the step and nothing changes after it, so the world and the
        // reference see the same field.
        tree.step_physics(1);
        for (CollisionObject2D* o : objects) {
            auto* area = dynamic_cast<Area2D*>(o);
            if (!area) continue;
            std::vector<const CollisionObject2D*> expected;
            for (const CollisionObject2D* other : objects)
                if (detects(*area, *other)) expected.push_back(other);
            std::vector<const CollisionObject2D*> found;
            // Bodies and areas come in separate lists, while `expected` mixes them in joining
            // order; hence the sort before comparing. An object found twice would still make the
            // vectors differ.
            for (auto* b : area->get_overlapping_bodies()) found.push_back(b);
            for (auto* a : area->get_overlapping_areas()) found.push_back(a);
            // Joining order is the order they were made in.
            auto order = [&](const CollisionObject2D* x) { return std::find(objects.begin(), objects.end(), x); };
            std::sort(found.begin(), found.end(), [&](auto* x, auto* y) { return order(x) < order(y); });
            EXPECT_EQ(found, expected) << area->get_name() << " at step " << step;
            // Counts expected overlaps over all steps, so that two empty answers agreeing cannot
            // carry the test.
            pairs += static_cast<int>(expected.size());
        }
    }
    EXPECT_GT(pairs, 500);  // the field is crowded enough to mean something
}
