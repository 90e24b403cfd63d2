/*
 * Checks tweens by adding steps to them, advancing a scene tree by chosen numbers of seconds, and
 * reading back node properties, recorded calls and log line counts. The fixture owns the tree, a
 * node in it and a counter of finished emissions, and the tweens it hands out are bound to that
 * node. Steps are added before the first advance, so an expected value follows from the sum of the
 * seconds advanced so far. Frame times often stop just short of a boundary and then cross it,
 * which shows on which side an event happens.
 */
#include "engine/scene/tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/scene/node2d.h"
#include "engine/scene/scene_tree.h"
#include "scene_test_util.h"

using engine::Color;
using engine::Node2D;
using engine::SceneTree;
using engine::Tween;
using engine::Variant;
using engine::Vec2;

namespace {

// The lambda in tween() captures this, so a Fixture must stay where it was built; the tests keep
// it as a local. Tweens made through one Fixture all add to the same finished counter.
struct Fixture {
    SceneTree tree;
    Node2D* node = tree.get_root()->add_child(std::make_unique<Node2D>("N"));
    engine::Object listener;
    int finished = 0;

    std::shared_ptr<Tween> tween() {
        auto t = node->create_tween();
        t->finished.connect(listener, [this] { ++finished; });
        return t;
    }
};

}  // namespace

TEST(SceneTween, EaseCurvesTable) {
    // This is t²((s + 1)t − s) at t = 0.5 with s = 1.70158. The ease-out row mirrors it as 1 minus
    // the ease-in value at 1 − t, which gives 1.0876975.
    const double back_in_half = 0.25 * (2.70158 * 0.5 - 1.70158);  // -0.0876975: the wind-up below zero
    // The combined eases squeeze two half-size curves into the range. QUAD in-out at 0.25 is half
    // of ease-in at 0.5, 0.25 / 2 = 0.125, while out-in is half of ease-out at 0.5, 0.75 / 2 =
    // 0.375.
    const struct {
        Tween::TransitionType trans;
        Tween::EaseType ease;
        double t;
        double expected;
    } cases[] = {
        {Tween::LINEAR, Tween::EASE_IN, 0.3, 0.3},
        {Tween::LINEAR, Tween::EASE_IN_OUT, 0.3, 0.3},
        {Tween::QUAD, Tween::EASE_IN, 0.5, 0.25},
        {Tween::QUAD, Tween::EASE_OUT, 0.5, 0.75},
        {Tween::QUAD, Tween::EASE_IN_OUT, 0.25, 0.125},
        {Tween::QUAD, Tween::EASE_OUT_IN, 0.25, 0.375},
        {Tween::CUBIC, Tween::EASE_IN, 0.5, 0.125},
        {Tween::SINE, Tween::EASE_IN, 0.5, 1 - std::cos(std::numbers::pi / 4)},
        {Tween::BACK, Tween::EASE_IN, 0.5, back_in_half},
        {Tween::BACK, Tween::EASE_OUT, 0.5, 1 - back_in_half},
        {Tween::BACK, Tween::EASE_IN_OUT, 0.5, 0.5},
        {Tween::EXPO, Tween::EASE_IN, 0.5, std::pow(2.0, -5)},
        {Tween::BOUNCE, Tween::EASE_OUT, 1 / 2.75, 1.0},
        {Tween::BACK, Tween::EASE_IN, -0.5, 0.0},  // clamped
        {Tween::BACK, Tween::EASE_OUT, 1.5, 1.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Tween::ease(c.trans, c.ease, c.t), c.expected, 1e-9) << c.trans << "/" << c.ease << " at " << c.t;
    // Every curve starts at exactly 0 and ends at exactly 1.
    for (int tr = Tween::LINEAR; tr <= Tween::BOUNCE; ++tr)
        for (int e = Tween::EASE_IN; e <= Tween::EASE_OUT_IN; ++e) {
            // The casts need both enums to run without gaps between the first and last names used
            // in the loops. A curve added after BOUNCE would not be covered here.
            EXPECT_EQ(Tween::ease(Tween::TransitionType(tr), Tween::EaseType(e), 0.0), 0.0);
            EXPECT_EQ(Tween::ease(Tween::TransitionType(tr), Tween::EaseType(e), 1.0), 1.0);
        }
}

TEST(SceneTween, LinearPropertyAtChosenTimes) {
    Fixture f;
    // The shared_ptr from tween() is gone at the end of this statement, yet the tween goes on: the
    // tree keeps it running.
    f.tween()->tween_property(*f.node, "position", Vec2{100, -40}, 1.0);
    f.tree.advance(0.25);
    EXPECT_NEAR(f.node->get_position().x, 25, 1e-9);
    EXPECT_NEAR(f.node->get_position().y, -10, 1e-9);
    // The total is now 0.99 s, just before the end. The next 0.02 s overshoots by 0.01 s, and the
    // position must still be the exact target, not an extrapolated one.
    f.tree.advance(0.74);
    EXPECT_NEAR(f.node->get_position().x, 99, 1e-9);
    EXPECT_EQ(f.finished, 0);
    f.tree.advance(0.02);
    EXPECT_EQ(f.node->get_position(), (Vec2{100, -40}));  // lands exactly
    EXPECT_EQ(f.finished, 1);
    // Further frames must not emit finished a second time.
    f.tree.advance(1.0);
    EXPECT_EQ(f.finished, 1);
}

TEST(SceneTween, BackEasingOvershoots) {
    Fixture f;
    f.tween()->tween_property(*f.node, "rotation", 1.0, 1.0).set_trans(Tween::BACK).set_ease(Tween::EASE_OUT);
    f.tree.advance(0.5);
    // Halfway through, ease-out BACK is already past the target of 1.0: 1 + 0.0876975. The second
    // half brings it back to exactly 1.0.
    EXPECT_NEAR(f.node->get_rotation(), 1.0876975, 1e-6);
    f.tree.advance(0.5);
    EXPECT_EQ(f.node->get_rotation(), 1.0);
}

TEST(SceneTween, SequenceCarriesLeftoverTimeIntoTheNextStep) {
    Fixture f;
    auto t = f.tween();
    t->tween_property(*f.node, "position", Vec2{100, 0}, 1.0);
    t->tween_property(*f.node, "scale", Vec2{3, 3}, 1.0);  // starts from the scale at that moment
    f.tree.advance(0.6);
    EXPECT_NEAR(f.node->get_position().x, 60, 1e-9);
    EXPECT_EQ(f.node->get_scale(), (Vec2{1, 1}));
    // The total is 1.2 s: the first step uses 1.0 and the remaining 0.2 goes to the second within
    // the same frame, so the scale is 1 + 2 × 0.2 = 1.4.
    f.tree.advance(0.6);
    EXPECT_EQ(f.node->get_position().x, 100);
    EXPECT_NEAR(f.node->get_scale().x, 1.4, 1e-9);  // 0.2 s into the second step
    f.tree.advance(0.79);
    EXPECT_EQ(f.finished, 0);
    f.tree.advance(0.02);
    EXPECT_EQ(f.finished, 1);
}

TEST(SceneTween, ParallelStepsRunTogetherAndChainBreaksThem) {
    Fixture f;
    auto t = f.tween();
    // From here on, added steps join the current group until chain() opens a new one, which waits
    // for the longest step of the group before it.
    t->set_parallel();
    t->tween_property(*f.node, "position", Vec2{100, 0}, 1.0);
    t->tween_property(*f.node, "rotation", 2.0, 0.5);
    t->chain().tween_property(*f.node, "scale", Vec2{2, 2}, 1.0);
    f.tree.advance(0.25);
    EXPECT_NEAR(f.node->get_position().x, 25, 1e-9);
    EXPECT_NEAR(f.node->get_rotation(), 1.0, 1e-9);
    EXPECT_EQ(f.node->get_scale(), (Vec2{1, 1}));
    f.tree.advance(1.0);  // the group ends at 1.0 (its longest step); 0.25 s of the chained one
    EXPECT_EQ(f.node->get_rotation(), 2.0);
    EXPECT_NEAR(f.node->get_scale().x, 1.25, 1e-9);
}

TEST(SceneTween, ParallelForTheNextStepOnly) {
    Fixture f;
    auto t = f.tween();
    t->tween_property(*f.node, "position", Vec2{10, 0}, 1.0);
    // parallel() joins only the rotation to the position step. The scale step is sequential again,
    // so at 0.5 s it has not begun.
    t->parallel().tween_property(*f.node, "rotation", 1.0, 1.0);
    t->tween_property(*f.node, "scale", Vec2{5, 5}, 1.0);
    f.tree.advance(0.5);
    EXPECT_NEAR(f.node->get_position().x, 5, 1e-9);
    EXPECT_NEAR(f.node->get_rotation(), 0.5, 1e-9);
    EXPECT_EQ(f.node->get_scale(), (Vec2{1, 1}));
}

TEST(SceneTween, IntervalsCallbacksAndDelays) {
    Fixture f;
    std::vector<double> calls;
    auto t = f.tween();
    t->tween_interval(0.5);
    t->tween_callback([&] { calls.push_back(f.tree.elapsed()); });
    t->tween_callback([&] { calls.push_back(-1); }).set_delay(0.25);
    // The frames end at 0.49, 0.51, 0.74 and 0.76 s, either side of the two due times: 0.5 s for
    // the first callback and 0.5 + 0.25 = 0.75 s for the delayed one.
    f.tree.advance(0.49);
    EXPECT_TRUE(calls.empty());
    f.tree.advance(0.02);
    EXPECT_EQ(calls.size(), 1u);
    f.tree.advance(0.23);
    EXPECT_EQ(calls.size(), 1u);
    f.tree.advance(0.02);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(f.finished, 1);
}

TEST(SceneTween, FromRelativeAndColours) {
    Fixture f;
    f.node->set_position({10, 10});
    auto t = f.tween();
    t->set_parallel();
    // The relative target is added to the start value, (10, 10) + (5, 0) = (15, 10), so halfway x
    // is 12.5. The rotation takes its start from from(4.0) instead of the node's own 0 and passes
    // 2.0.
    t->tween_property(*f.node, "position", Vec2{5, 0}, 1.0).as_relative();
    t->tween_property(*f.node, "rotation", 0.0, 1.0).from(4.0);
    t->tween_property(*f.node, "modulate", Color::from_hex("#000000"), 1.0);
    t->tween_property(*f.node, "z_index", 10, 1.0);  // integers round
    f.tree.advance(0.5);
    EXPECT_NEAR(f.node->get_position().x, 12.5, 1e-9);
    EXPECT_NEAR(f.node->get_rotation(), 2.0, 1e-9);
    EXPECT_NEAR(f.node->get_modulate().r, 0.5, 1e-9);
    EXPECT_EQ(f.node->get_modulate().a, 1.0);
    EXPECT_EQ(f.node->get_z_index(), 5);
    f.tree.advance(0.5);
    EXPECT_EQ(f.node->get_position(), (Vec2{15, 10}));
    EXPECT_EQ(f.node->get_modulate(), (Color{0, 0, 0, 1}));
}

TEST(SceneTween, MethodStepsGetInterpolatedValues) {
    Fixture f;
    std::vector<Vec2> seen;
    f.tween()->tween_method([&](const Variant& v) { seen.push_back(v.to_vec2()); }, Vec2{0, 0}, Vec2{8, 4}, 1.0);
    f.tree.advance(0.25);
    f.tree.advance(0.75);
    // The method is called once per frame here, and the last call gets the end value itself. The
    // exact comparison works because 0.25 has an exact binary form.
    EXPECT_EQ(seen, (std::vector<Vec2>{{2, 1}, {8, 4}}));
}

TEST(SceneTween, KillStopsWithoutFinished) {
    Fixture f;
    auto t = f.tween();
    t->tween_property(*f.node, "rotation", 1.0, 1.0);
    f.tree.advance(0.5);
    t->kill();
    EXPECT_FALSE(t->is_running());
    f.tree.advance(1.0);
    // Killing leaves the property where the last frame put it; it neither jumps to the target nor
    // goes back to the start.
    EXPECT_NEAR(f.node->get_rotation(), 0.5, 1e-9);
    EXPECT_EQ(f.finished, 0);
}

TEST(SceneTween, GoneTargetEndsItsStepQuietly) {
    Fixture f;
    Node2D* other = f.tree.get_root()->add_child(std::make_unique<Node2D>("Other"));
    bool called = false;
    auto t = f.tree.create_tween();  // unbound, so only the step's target matters
    t->tween_property(*other, "rotation", 1.0, 1.0);
    t->tween_callback([&] { called = true; });
    f.tree.advance(0.25);
    other->queue_free();
    f.tree.advance(0.0);  // freed at the end of this frame
    // The step had 0.75 s left, but with its target gone it ends at once, and the callback after
    // it runs within this short frame.
    f.tree.advance(0.1);
    EXPECT_TRUE(called);
    EXPECT_FALSE(t->is_running());
}

TEST(SceneTween, BoundTweenDiesWithItsNodeAndWaitsOutsideTheTree) {
    Fixture f;
    auto t = f.tween();
    t->tween_property(*f.node, "rotation", 1.0, 1.0);
    // The node stays alive through out, so f.node remains valid while it is outside the tree. Its
    // bound tween gains no time until the node is added again.
    std::unique_ptr<engine::Node> out = f.tree.get_root()->remove_child(f.node);
    f.tree.advance(0.5);
    EXPECT_EQ(f.node->get_rotation(), 0.0);  // stood still
    f.tree.get_root()->add_child(std::move(out));
    f.tree.advance(0.5);
    EXPECT_NEAR(f.node->get_rotation(), 0.5, 1e-9);
    // Here the node really dies. The test's own shared_ptr keeps the Tween object, so is_running()
    // can still be asked afterwards.
    f.node->queue_free();
    f.tree.advance(0.0);
    EXPECT_FALSE(t->is_running());
    f.tree.advance(1.0);
    EXPECT_EQ(f.finished, 0);
}

TEST(SceneTween, LoopsRepeatTheSequence) {
    Fixture f;
    int calls = 0;
    std::vector<int> loops;
    auto t = f.tween();
    t->set_loops(3);
    t->loop_finished.connect(f.listener, [&](int n) { loops.push_back(n); });
    t->tween_interval(0.1);
    t->tween_callback([&] { ++calls; });
    // The loops end at 0.1, 0.2 and 0.3 s, all inside this one frame. loop_finished reports only 1
    // and 2, because the last loop ends in finished instead.
    f.tree.advance(0.35);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(loops, (std::vector<int>{1, 2}));
    EXPECT_EQ(f.finished, 1);

    // A loop that takes no time would never end: it is stopped, with a log line.
    scene_test::LogCapture log;
    // A loop count of 0 means no end. The only step is a callback, which uses up no time, so no
    // amount of repeating would consume the frame.
    auto spin = f.tween();
    spin->set_loops(0);
    spin->tween_callback([] {});
    f.tree.advance(0.1);
    EXPECT_FALSE(spin->is_running());
    EXPECT_EQ(log.line_count(), 1);
}

TEST(SceneTween, LoopsFarShorterThanTheStepAreBoundedPerStep) {
    Fixture f;
    int calls = 0;
    auto t = f.tween();
    t->set_loops(0);
    t->tween_interval(1e-8);  // long enough not to count as a loop without time; a million loops per frame
    t->tween_callback([&] { ++calls; });
    // A frame of 1/60 s holds about 1.67 million loops of 1e-8 s. The cap ends the work for this
    // frame but not the tween, and the next frame gets a full cap again.
    f.tree.advance(1.0 / 60);
    EXPECT_EQ(calls, Tween::MAX_LOOPS_PER_STEP);
    f.tree.advance(1.0 / 60);
    EXPECT_EQ(calls, 2 * Tween::MAX_LOOPS_PER_STEP);
    EXPECT_TRUE(t->is_running());
}

TEST(SceneTween, BadStepsAreLoggedAndSkipped) {
    Fixture f;
    scene_test::LogCapture log;
    auto t = f.tween();
    // The misspelt name is the test input, and the log must quote it as written. Skipped steps
    // take no time, so the rotation begins with the first frame and is at 0.5 after half a second.
    t->tween_property(*f.node, "positon", Vec2{1, 1}, 1.0);
    t->tween_property(*f.node, "visible", false, 1.0);  // not interpolable
    t->tween_property(*f.node, "rotation", 1.0, 1.0);
    f.tree.advance(0.5);
    EXPECT_NEAR(f.node->get_rotation(), 0.5, 1e-9);
    EXPECT_EQ(log.line_count(), 2);
    EXPECT_NE(log.text().find("positon"), std::string::npos);
}

TEST(SceneTween, NodeOutsideATreeGetsADeadTween) {
    Node2D loose;
    scene_test::LogCapture log;
    auto t = loose.create_tween();
    // The caller gets an object even without a tree, so chained calls need no null check. Making
    // the tween and adding a step to it log one line together.
    ASSERT_NE(t, nullptr);
    t->tween_property(loose, "rotation", 1.0, 1.0);  // harmless
    EXPECT_FALSE(t->is_running());
    EXPECT_EQ(log.line_count(), 1);
}

TEST(SceneTween, PhysicsModeStepsWithPhysics) {
    Fixture f;
    auto t = f.tween();
    t->set_process_mode(Tween::PROCESS_PHYSICS);
    t->tween_property(*f.node, "rotation", 1.0, 0.5);
    f.tree.advance(0.5 / 60);  // no physics step yet
    EXPECT_EQ(f.node->get_rotation(), 0.0);
    // Fifteen physics steps are 0.25 s, half of the 0.5 s duration. The half frame before them
    // contributed nothing to the rotation.
    f.tree.step_physics(15);
    EXPECT_NEAR(f.node->get_rotation(), 0.5, 1e-9);
}
