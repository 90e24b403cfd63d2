/*
 * Drives a SceneTree by hand and checks what one frame does and in which order. Most of the frame
 * tests follow one pattern: build a tree, hook callbacks or Noter nodes that write to a shared
 * journal, call advance() and compare the journal or the counters. Others cover scene changes,
 * which wait for the end of a frame, quit requests and bad frame times. The final test pushes an
 * input event through the interface handler and the nodes until one marks it handled.
 */
#include "engine/scene/scene_tree.h"

#include <gtest/gtest.h>

#include "engine/core/services.h"
#include "engine/input/input_event.h"
#include "engine/scene/node_classes.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/timer.h"
#include "engine/scene/tween.h"
#include "scene_test_util.h"

using engine::Node;
using engine::SceneTree;

using Journal = std::vector<std::string>;

namespace {

// The length of one physics step, so advance(FRAME) on a new tree runs exactly one.
constexpr double FRAME = 1.0 / 60;
const std::filesystem::path FIXTURES = std::filesystem::path(ASCEND_SOURCE_DIR) / "tests" / "fixtures" / "scenes";

// Notes only what a frame-order test needs.
struct Noter : Node {
    // Must not be null, and must outlive the tree, because destroying the tree still calls
    // exit_tree().
    Journal* j = nullptr;
    std::function<void()> on_process;
    Noter(std::string name, Journal* journal) : Node(std::move(name)), j(journal) {}
    void enter_tree() override { j->push_back("enter " + get_name()); }
    void exit_tree() override { j->push_back("exit " + get_name()); }
    void physics_process(double) override {
        // Physics runs before process() clears on_process, so a node with a callback notes this
        // step and the others stay silent.
        if (on_process) j->push_back("physics_process");
    }
    void process(double) override {
        if (!on_process) return;
        j->push_back("process");
        // Emptied before the call, so the callback runs in one frame only; the temporary keeps the
        // function alive while it runs.
        std::exchange(on_process, nullptr)();
    }
};

}  // namespace

TEST(SceneTreeFrame, OneFrameRunsItsPartsInOrder) {
    Journal j;
    SceneTree tree;
    engine::Object listener;
    auto* main = tree.get_root()->add_child(std::make_unique<Noter>("Main", &j));
    auto* victim = tree.get_root()->add_child(std::make_unique<Noter>("Victim", &j));
    auto* physics_timer = tree.get_root()->add_child(std::make_unique<engine::Timer>());
    physics_timer->set_process_in_physics(true);
    physics_timer->set_one_shot(true);
    physics_timer->timeout.connect(listener, [&] { j.push_back("physics timer"); });
    physics_timer->start(FRAME);
    auto* idle_timer = tree.get_root()->add_child(std::make_unique<engine::Timer>());
    idle_timer->set_one_shot(true);
    idle_timer->timeout.connect(listener, [&] { j.push_back("idle timer"); });
    idle_timer->start(FRAME);
    tree.physics_frame.connect(listener, [&] { j.push_back("physics_frame"); });
    tree.process_frame.connect(listener, [&] { j.push_back("process_frame"); });
    tree.create_tween()->tween_callback([&] { j.push_back("tween"); });
    // Queued as free, add, call, but expected as call, add, free: the end of the frame goes by
    // kind of work, not by the order of the requests.
    main->on_process = [&] {
        victim->queue_free();
        main->add_child_deferred(std::make_unique<Noter>("Added", &j));
        main->call_deferred([&] { j.push_back("deferred call"); });
    };
    // Drops the "enter Main" and "enter Victim" lines written during setup.
    j.clear();
    tree.advance(FRAME);
    EXPECT_EQ(j, (Journal{"physics_process", "physics timer", "physics_frame", "process", "process_frame", "idle timer",
                          "tween", "deferred call", "enter Added", "exit Victim"}));
}

// Each step uses up 1/60 s of saved time. Three frames of 0.02 s make 0.06 s, or 3.6 steps: three
// run and the rest is kept. A 1 s frame is worth 60 steps but runs 8, and the zero frame after it
// adds none, which shows that the excess is not carried over.
TEST(SceneTreeFrame, PhysicsStepsFollowAccumulatedTime) {
    const struct {
        std::vector<double> frames;
        std::int64_t steps;
    } cases[] = {
        {std::vector<double>(60, FRAME), 60},
        {{FRAME / 2}, 0},
        {{FRAME / 2, FRAME / 2}, 1},
        {{0.05}, 3},
        {{0.02, 0.02, 0.02}, 3},
        {{1.0}, 8},       // a stall runs at most eight steps...
        {{1.0, 0.0}, 8},  // ...and drops the rest
        {{0}, 0},
    };
    for (const auto& c : cases) {
        SceneTree tree;
        double total = 0;
        for (double d : c.frames) {
            tree.advance(d);
            total += d;
        }
        EXPECT_EQ(tree.physics_step_count(), c.steps) << total;
        EXPECT_EQ(tree.frame_count(), static_cast<std::int64_t>(c.frames.size()));
        // Elapsed time counts the whole frame, even when a stall drops physics steps.
        EXPECT_NEAR(tree.elapsed(), total, 1e-12);
    }
}

TEST(SceneTreeFrame, StepPhysicsRunsWholeFrames) {
    SceneTree tree;
    int processed = 0;
    engine::Object listener;
    tree.process_frame.connect(listener, [&] { ++processed; });
    // Each step comes with a full frame, so process_frame fires 90 times and 90 / 60 gives 1.5 s.
    tree.step_physics(90);
    EXPECT_EQ(tree.physics_step_count(), 90);
    EXPECT_EQ(tree.frame_count(), 90);
    EXPECT_EQ(processed, 90);
    EXPECT_NEAR(tree.elapsed(), 1.5, 1e-12);
}

TEST(SceneTreeFrame, DeferredWorkQueuedAtTheEndOfAFrameRunsInThatFrame) {
    Journal j;
    SceneTree tree;
    Node* n = tree.get_root()->add_child(std::make_unique<Node>("N"));
    n->call_deferred([&] {
        j.push_back("first");
        n->call_deferred([&] { j.push_back("second"); });
    });
    tree.advance(0);
    EXPECT_EQ(j, (Journal{"first", "second"}));

    // Work that never stops queuing more is cut off with a log line, and goes on next frame.
    scene_test::LogCapture log;
    int rounds = 0;
    std::function<void()> again = [&] {
        ++rounds;
        tree.call_deferred(again);
    };
    tree.call_deferred(again);
    tree.advance(0);
    EXPECT_EQ(log.line_count(), 1);
    // The cut-off point is not fixed here; the test only asks that the next frame carries on with
    // the leftover work.
    const int first_frame = rounds;
    tree.advance(0);
    EXPECT_GT(rounds, first_frame);
}

TEST(SceneTreeFrame, ChangeSceneSwapsAtTheEndOfTheFrame) {
    engine::NodeClasses classes;
    engine::SceneLoader loader(FIXTURES, classes);
    Journal j;
    SceneTree tree(&loader);
    tree.set_current_scene(std::make_unique<Noter>("Old", &j));  // outside a frame: at once
    Node* old = tree.get_current_scene();
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->get_parent(), tree.get_root());
    engine::WeakRef<Node> old_ref(old);

    // Unlike set_current_scene(), this waits for the end of a frame even when called outside one.
    EXPECT_TRUE(tree.change_scene("Scene/Test/Small"));
    EXPECT_EQ(tree.get_current_scene(), old);  // not yet
    tree.advance(FRAME);
    EXPECT_FALSE(old_ref);
    ASSERT_NE(tree.get_current_scene(), nullptr);
    EXPECT_EQ(tree.get_current_scene()->get_name(), "Small");
    EXPECT_TRUE(tree.get_current_scene()->is_inside_tree());
    EXPECT_EQ(tree.get_root()->get_child_count(), 1u);

    scene_test::LogCapture log;
    Node* small = tree.get_current_scene();
    EXPECT_FALSE(tree.change_scene("Scene/Test/Nope"));
    EXPECT_FALSE(tree.change_scene("../secret"));
    // This file exists, so returning false here means the scene is loaded during the call and only
    // the swap waits.
    EXPECT_FALSE(tree.change_scene("Scene/Test/Malformed"));
    EXPECT_EQ(log.line_count(), 3);
    tree.advance(FRAME);
    EXPECT_EQ(tree.get_current_scene(), small);
}

TEST(SceneTreeFrame, SetCurrentSceneDuringAFrameWaitsForItsEnd) {
    Journal j;
    SceneTree tree;
    tree.set_current_scene(std::make_unique<Noter>("A", &j));
    auto* a = static_cast<Noter*>(tree.get_current_scene());
    a->on_process = [&] {
        tree.set_current_scene(std::make_unique<Noter>("B", &j));
        // Writes "A", because B is still waiting while the frame runs.
        j.push_back(tree.get_current_scene()->get_name());
    };
    j.clear();
    tree.advance(0);
    EXPECT_EQ(j, (Journal{"process", "A", "exit A", "enter B"}));
    EXPECT_EQ(tree.get_current_scene()->get_name(), "B");
}

TEST(SceneTreeFrame, ChangeSceneFindsTheLoaderInTheServices) {
    engine::Services services;
    auto& classes = services.emplace<engine::NodeClasses>();
    services.emplace<engine::SceneLoader>(FIXTURES, classes);
    // Given no loader, so change_scene() has to find the one in services, which must therefore
    // still be alive.
    SceneTree tree;
    EXPECT_TRUE(tree.change_scene("Scene/Test/Small"));
    tree.advance(0);
    EXPECT_NE(tree.get_current_scene(), nullptr);
}

TEST(SceneTreeFrame, ChangeSceneWithoutALoaderFails) {
    // No Services object lives in this test either, so there is no loader to fall back on.
    SceneTree tree;
    scene_test::LogCapture log;
    EXPECT_FALSE(tree.change_scene("Scene/Test/Small"));
    EXPECT_EQ(log.line_count(), 1);
}

TEST(SceneTreeFrame, QuitIsARequest) {
    SceneTree tree;
    EXPECT_FALSE(tree.quit_requested());
    tree.quit(3);
    EXPECT_TRUE(tree.quit_requested());
    EXPECT_EQ(tree.exit_code(), 3);
}

TEST(SceneTreeFrame, BadFrameTimesCountAsZero) {
    SceneTree tree;
    scene_test::LogCapture log;
    tree.advance(-1);
    // NaN fails every ordered comparison, so a plain "less than zero" check would let it through,
    // and adding it would turn the elapsed time into NaN for good.
    tree.advance(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(tree.elapsed(), 0);
    EXPECT_EQ(tree.frame_count(), 2);
    EXPECT_EQ(log.line_count(), 2);
}

namespace {
struct InputTaker : Node {
    Journal* j;
    bool take;
    InputTaker(std::string name, Journal* journal, bool takes) : Node(std::move(name)), j(journal), take(takes) {}
    void unhandled_input(engine::InputEvent& event) override {
        j->push_back(get_name());
        // Written either way; false lets the event travel on to the next node.
        event.handled = take;
    }
};
}  // namespace

// Tree order is a, b, b2, so input visits b2, b, a, children before their parent. When b takes the
// event, a never sees it; when the interface takes it, no node does.
TEST(SceneTreeInput, TheInterfaceFirstThenNodesFromTheLastInTreeOrder) {
    struct Case {
        bool gui_takes;
        bool b_takes;
        Journal expected;
    };
    const Case cases[] = {
        {false, false, {"gui", "b2", "b", "a"}},
        {false, true, {"gui", "b2", "b"}},
        {true, false, {"gui"}},
    };
    for (const auto& c : cases) {
        SceneTree tree;
        Journal j;
        auto a = std::make_unique<InputTaker>("a", &j, false);
        auto b = std::make_unique<InputTaker>("b", &j, c.b_takes);
        b->add_child(std::make_unique<InputTaker>("b2", &j, false));
        tree.get_root()->add_child(std::move(a));
        tree.get_root()->add_child(std::move(b));
        tree.set_gui_input_handler([&](engine::InputEvent& e) {
            j.push_back("gui");
            e.handled = c.gui_takes;
        });
        engine::InputEvent event;
        event.kind = engine::InputKind::KEY;
        tree.push_input(event);
        EXPECT_EQ(j, c.expected);
    }
}
