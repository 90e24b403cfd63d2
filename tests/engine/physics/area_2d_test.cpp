/*
 * Places areas and bodies as circles in a scene tree, runs physics steps and compares the enter
 * and exit reports with the expected text lines. A log is connected to an area before the steps
 * and adds "+Name" or "-Name" for each report, in order, so missing, repeated and misplaced
 * reports all show. The tests also change the scene from inside report and frame handlers, where a
 * step is still under way.
 */
#include "engine/physics/area_2d.h"

#include <gtest/gtest.h>

#include "engine/physics/physics_world_2d.h"
#include "engine/scene/scene_tree.h"
#include "physics_test_util.h"

using engine::Area2D;
using engine::CharacterBody2D;
using engine::SceneTree;
using engine::StaticBody2D;
using physics_test::add_object;
using physics_test::layer_bit;
using physics_test::ReportLog;
using Lines = std::vector<std::string>;

TEST(Area2D, ReportsEachEntryAndExitOnce) {
    SceneTree tree;
    // Listens on layer 3 and is on no layer itself. The radii of 50 and 10 make the two overlap
    // below a distance of 60: at 200 the body is outside, at 30 inside.
    Area2D* area = add_object<Area2D>(*tree.get_root(), "Area", {0, 0}, 50, 0, layer_bit(3));
    auto* body = add_object<CharacterBody2D>(*tree.get_root(), "Body", {200, 0}, 10, layer_bit(3), 0);
    ReportLog log;
    log.watch(*area);
    tree.step_physics(3);
    EXPECT_TRUE(log.lines.empty());
    body->set_position({30, 0});
    // Several steps with the body inside must still give one line, since only the change is
    // reported.
    tree.step_physics(5);
    EXPECT_EQ(log.lines, Lines{"+Body"});
    EXPECT_TRUE(area->overlaps_body(body));
    body->set_position({200, 0});
    tree.step_physics(5);
    EXPECT_EQ(log.lines, (Lines{"+Body", "-Body"}));
    EXPECT_FALSE(area->has_overlapping_bodies());
}

TEST(Area2D, ShapeSwitchedDuringAFrameTakesEffectAfterIt) {
    SceneTree tree;
    Area2D* hit = add_object<Area2D>(*tree.get_root(), "Hit", {0, 0}, 20, layer_bit(7), layer_bit(4));
    Area2D* hurt = add_object<Area2D>(*tree.get_root(), "Hurt", {10, 0}, 20, layer_bit(4), 0);
    (void)hurt;
    // `add_object` puts the circle shape in as the first child.
    auto* shape = static_cast<engine::CollisionShape2D*>(hit->get_child(0));
    ReportLog log;
    log.watch(*hit);
    tree.step_physics(1);
    EXPECT_EQ(log.lines, Lines{"+Hurt"});

    // Switched off from a report handler: still on for the rest of the frame, off (an exit) at the next step.
    hit->area_exited.connect(log.listener, [](Area2D*) {});
    // Starts as true so that the check below also fails if the handler never runs.
    bool seen_in_frame = true;
    tree.physics_frame.connect(log.listener, [&] {
        if (tree.physics_step_count() == 2) {
            shape->set_disabled(true);
            // Read back right after the switch: it still has to give the old state, because the
            // change waits for the end of the frame.
            seen_in_frame = shape->is_disabled();
        }
    });
    tree.step_physics(1);
    EXPECT_FALSE(seen_in_frame);
    EXPECT_TRUE(shape->is_disabled());
    EXPECT_EQ(log.lines, Lines{"+Hurt"});
    // The overlap is worked out without the shape only in this step, so the exit comes one step
    // after the switch.
    tree.step_physics(1);
    EXPECT_EQ(log.lines, (Lines{"+Hurt", "-Hurt"}));

    // Enabled again: a new entry.
    shape->set_disabled(false);
    tree.step_physics(1);
    EXPECT_EQ(log.lines, (Lines{"+Hurt", "-Hurt", "+Hurt"}));
}

// An area detects another object when its mask shares at least one bit with the other's layers.
// The detector also has to be monitoring, and a detected area has to be monitorable. Layer 32 is
// the last one that fits into the 32-bit mask.
TEST(Area2D, LayerAndMaskDecideWhoDetectsWhom) {
    const struct {
        const char* label;
        std::uint32_t detector_mask;
        std::uint32_t other_layer;
        bool other_is_area;
        bool other_monitorable;
        bool detector_monitoring;
        bool detected;
    } cases[] = {
        {"mask meets layer", layer_bit(3), layer_bit(3), false, true, true, true},
        {"mask misses layer", layer_bit(2), layer_bit(3), false, true, true, false},
        {"one of several layers", layer_bit(2) | layer_bit(3), layer_bit(3) | layer_bit(5), false, true, true, true},
        {"no layer", layer_bit(3), 0, false, true, true, false},
        {"no mask", 0, layer_bit(3), false, true, true, false},
        {"area on the mask", layer_bit(4), layer_bit(4), true, true, true, true},
        {"area not monitorable", layer_bit(4), layer_bit(4), true, false, true, false},
        {"not monitoring", layer_bit(3), layer_bit(3), false, true, false, false},
        {"layer 32", layer_bit(32), layer_bit(32), true, true, true, true},
    };
    for (const auto& c : cases) {
        // A new tree for each case, so that no object or overlap is left over from the one before.
        SceneTree tree;
        Area2D* detector = add_object<Area2D>(*tree.get_root(), "Detector", {0, 0}, 30, 0, c.detector_mask);
        detector->set_monitoring(c.detector_monitoring);
        if (c.other_is_area) {
            Area2D* other = add_object<Area2D>(*tree.get_root(), "Other", {5, 5}, 30, c.other_layer, 0);
            other->set_monitorable(c.other_monitorable);
        } else {
            add_object<StaticBody2D>(*tree.get_root(), "Other", {5, 5}, 30, c.other_layer, 0);
        }
        ReportLog log;
        log.watch(*detector);
        tree.step_physics(1);
        EXPECT_EQ(log.lines, c.detected ? Lines{"+Other"} : Lines{}) << c.label;
    }
}

// Both areas have layer 4 and mask 4, so each one's mask matches its own layer too; only an
// explicit exclusion keeps an area out of its own reports.
TEST(Area2D, NeverReportsItselfButTwoAreasSeeEachOther) {
    SceneTree tree;
    Area2D* a = add_object<Area2D>(*tree.get_root(), "A", {0, 0}, 30, layer_bit(4), layer_bit(4));
    Area2D* b = add_object<Area2D>(*tree.get_root(), "B", {10, 0}, 30, layer_bit(4), layer_bit(4));
    ReportLog log_a;
    ReportLog log_b;
    log_a.watch(*a);
    log_b.watch(*b);
    tree.step_physics(2);
    EXPECT_EQ(log_a.lines, Lines{"+B"});
    EXPECT_EQ(log_b.lines, Lines{"+A"});
    EXPECT_EQ(a->get_overlapping_areas(), std::vector<Area2D*>{b});
}

TEST(Area2D, AnyShapeOfAPairKeepsItInside) {
    SceneTree tree;
    Area2D* area = add_object<Area2D>(*tree.get_root(), "Area", {0, 0}, 20, 0, layer_bit(3));
    auto* body = add_object<CharacterBody2D>(*tree.get_root(), "Body", {30, 0}, 15, layer_bit(3), 0);
    // Sits 100 to the right of the body's own position, so it is at x = 130 at first and far from
    // the area.
    auto* second = physics_test::add_circle(*body, 15);
    second->set_position({100, 0});
    ReportLog log;
    log.watch(*area);
    tree.step_physics(1);
    // The shapes are now at x = -70 and x = 30. The radii add up to 35, so the second one overlaps
    // in the same step in which the first leaves, and the pair as a whole never parts.
    body->set_position({-70, 0});  // first shape out, second one in
    tree.step_physics(1);
    body->set_position({300, 0});
    tree.step_physics(1);
    // A count kept per shape would have added another entry or exit in the middle step.
    EXPECT_EQ(log.lines, (Lines{"+Body", "-Body"}));
}

TEST(Area2D, NodesFreedAtTheEndOfTheFrameAreNotReportedAgain) {
    SceneTree tree;
    Area2D* area = add_object<Area2D>(*tree.get_root(), "Area", {0, 0}, 50, 0, layer_bit(4));
    add_object<Area2D>(*tree.get_root(), "Hurt", {0, 0}, 10, layer_bit(4), 0);
    ReportLog log;
    log.watch(*area);
    // The node lives on until the frame ends, so the handlers of this report can still use it.
    area->area_entered.connect(log.listener, [](Area2D* other) { other->queue_free(); });
    tree.step_physics(1);
    EXPECT_EQ(log.lines, Lines{"+Hurt"});
    EXPECT_EQ(tree.get_root()->find_child("Hurt", false), nullptr);
    // The freed area has to leave the overlap list as well, or the list would keep a dangling
    // pointer. No "-Hurt" line is written for it.
    EXPECT_FALSE(area->has_overlapping_areas());
    tree.step_physics(3);
    EXPECT_EQ(log.lines, Lines{"+Hurt"});
}

TEST(Area2D, ObjectsDestroyedInsideAReportAreSkippedSafely) {
    SceneTree tree;
    Area2D* area = add_object<Area2D>(*tree.get_root(), "Area", {0, 0}, 50, 0, layer_bit(4));
    Area2D* first = add_object<Area2D>(*tree.get_root(), "First", {0, 0}, 10, layer_bit(4), 0);
    add_object<Area2D>(*tree.get_root(), "Second", {5, 0}, 10, layer_bit(4), 0);
    Area2D* watcher = add_object<Area2D>(*tree.get_root(), "Watcher", {0, 0}, 10, 0, layer_bit(4));
    ReportLog log;
    log.watch(*area);
    // Watched as well, so a report from the destroyed detector would show up as an extra line.
    log.watch(*watcher);
    // The first report destroys at once (bypassing queue_free) the next reported node and the other detector.
    area->area_entered.connect(log.listener, [&](Area2D* other) {
        // Keeps the handler to the first report. The test relies on "First" being reported before
        // "Second", and on `area` reporting before `watcher`.
        if (other != first) return;
        engine::Node* root = tree.get_root();
        // `remove_child` hands back the owner, and resetting it destroys the node while the step
        // is still going through its reports.
        root->remove_child(root->find_child("Second", false)).reset();
        root->remove_child(watcher).reset();
    });
    tree.step_physics(2);
    EXPECT_EQ(log.lines, Lines{"+First"});
    EXPECT_EQ(area->get_overlapping_areas(), std::vector<Area2D*>{first});
}

TEST(Area2D, ObjectsRegisterWithTheTreesWorld) {
    SceneTree tree;
    // The world is a node under the root that is made on demand; a tree without physics objects
    // has none.
    EXPECT_EQ(tree.get_root()->find_child(engine::PhysicsWorld2D::NODE_NAME, false), nullptr);
    add_object<Area2D>(*tree.get_root(), "A", {0, 0}, 10, 1, 1);
    Area2D* b = add_object<Area2D>(*tree.get_root(), "B", {0, 0}, 10, 1, 1);
    auto& world = engine::PhysicsWorld2D::of(tree);
    EXPECT_EQ(world.get_object_count(), 2u);
    EXPECT_EQ(b->get_world(), &world);
    // An object that leaves the tree and is destroyed also has to leave the world's count, or
    // later steps would work on a dead pointer.
    tree.get_root()->remove_child(b).reset();
    EXPECT_EQ(world.get_object_count(), 1u);
}
