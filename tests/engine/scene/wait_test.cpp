#include "engine/scene/wait.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/scene/node2d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "engine/scene/tween.h"

using engine::Node;
using engine::OpenSignal;
using engine::SceneTree;
using engine::Task;

using Journal = std::vector<std::string>;

namespace {

constexpr double FRAME = 1.0 / 60;

// Coroutines take what they use by value or pointer: their frames outlive the calling statement.
Task wait_then_note(Node* node, double seconds, Journal* j) {
    j->push_back("start");
    co_await node->wait(seconds);
    j->push_back("waited");
}

Task on_timeout(engine::Timer* timer, Journal* j) {
    co_await timer->timeout;
    j->push_back("timeout");
    co_await timer->timeout;
    j->push_back("timeout again");
}

Task take_values(OpenSignal<int>* one, OpenSignal<int, std::string>* two, Journal* j) {
    const int v = co_await *one;
    j->push_back("one " + std::to_string(v));
    auto [n, text] = co_await engine::next_emission(*two);
    j->push_back("two " + std::to_string(n) + text);
}

Task count_emissions(OpenSignal<>* s, int* count) {
    while (true) {
        co_await *s;
        ++*count;
    }
}

Task inner(Node* node, Journal* j) {
    j->push_back("inner start");
    co_await node->wait(0.5);
    j->push_back("inner end");
}

Task outer(Node* node, Journal* j) {
    j->push_back("outer start");
    co_await inner(node, j);
    j->push_back("outer resumed");
    co_await inner(node, j);
    j->push_back("outer end");
}

Task immediate(Journal* j) {
    j->push_back("ran");
    co_return;
}

Task after_tween(std::shared_ptr<engine::Tween> tween, Journal* j) {
    co_await tween->finished;
    j->push_back("tween finished");
}

struct Holder : engine::Object {
    OpenSignal<> fired;
};

}  // namespace

TEST(SceneWait, SecondsWaitResumesAtItsDeadline) {
    Journal j;
    SceneTree tree;
    Node* n = tree.get_root()->add_child(std::make_unique<Node>("N"));
    n->start(wait_then_note(n, 0.5, &j));
    EXPECT_EQ(j, (Journal{"start"}));  // runs at once up to its first wait
    EXPECT_EQ(n->get_task_count(), 1u);
    tree.step_physics(29);
    EXPECT_EQ(j, (Journal{"start"}));
    tree.step_physics(1);
    EXPECT_EQ(j, (Journal{"start", "waited"}));
    EXPECT_EQ(n->get_task_count(), 0u);  // a finished coroutine is freed at once
}

TEST(SceneWait, TimerSignalResumesInsideTheEmission) {
    Journal j;
    SceneTree tree;
    auto* timer = tree.get_root()->add_child(std::make_unique<engine::Timer>("T"));
    engine::Object listener;
    timer->timeout.connect(listener, [&] { j.push_back("handler"); });
    timer->start(0.25);
    timer->start(on_timeout(timer, &j));
    tree.advance(0.25);
    // Connected after the handler, so resumed after it, before the emission returned.
    EXPECT_EQ(j, (Journal{"handler", "timeout"}));
    tree.advance(0.25);
    EXPECT_EQ(j, (Journal{"handler", "timeout", "handler", "timeout again"}));
}

TEST(SceneWait, SignalArgumentsComeBackAsValueOrTuple) {
    Journal j;
    Node n;
    OpenSignal<int> one;
    OpenSignal<int, std::string> two;
    n.start(take_values(&one, &two, &j));
    two.emit(0, "early");  // not waited for yet
    one.emit(7);
    one.emit(8);  // the wait moved on
    two.emit(3, "x");
    EXPECT_EQ(j, (Journal{"one 7", "two 3x"}));
    EXPECT_EQ(n.get_task_count(), 0u);
}

TEST(SceneWait, EveryWaiterOfASignalResumesOncePerEmission) {
    Node n;
    OpenSignal<> s;
    int a = 0, b = 0;
    n.start(count_emissions(&s, &a));
    n.start(count_emissions(&s, &b));
    s.emit();
    s.emit();
    EXPECT_EQ(a, 2);  // re-waiting inside the emission waits for the next one
    EXPECT_EQ(b, 2);
}

TEST(SceneWait, DestroyingTheNodeDestroysPendingWaits) {
    Journal j;
    SceneTree tree;
    OpenSignal<> s;
    int count = 0;
    Node* n = tree.get_root()->add_child(std::make_unique<Node>("N"));
    n->start(wait_then_note(n, 0.5, &j));
    n->start(count_emissions(&s, &count));
    EXPECT_EQ(n->get_task_count(), 2u);
    n->queue_free();
    tree.advance(FRAME);
    EXPECT_EQ(tree.get_node_count(), 1u);
    EXPECT_EQ(s.connection_count(), 0u);  // the awaiter's connection died with the frame
    s.emit();
    tree.step_physics(60);
    EXPECT_EQ(j, (Journal{"start"}));
    EXPECT_EQ(count, 0);
}

TEST(SceneWait, DestroyedDuringItsOwnWaitFromInsideAHandler) {
    // A node freed by the very emission its coroutine waits on: the handler runs first, the free is
    // deferred, the coroutine still resumes once, and the frame is destroyed at the end of the frame.
    Journal j;
    SceneTree tree;
    auto* timer = tree.get_root()->add_child(std::make_unique<engine::Timer>("T"));
    engine::Object listener;
    timer->timeout.connect(listener, [&] { timer->queue_free(); });
    timer->start(0.25);
    timer->start(on_timeout(timer, &j));
    tree.advance(0.3);
    EXPECT_EQ(j, (Journal{"timeout"}));
    EXPECT_EQ(tree.get_root()->get_child_count(), 0u);
}

TEST(SceneWait, ASignalThatDiesFirstLeavesTheWaitPendingAndSafe) {
    Node n;
    auto holder = std::make_unique<Holder>();
    int count = 0;
    n.start(count_emissions(&holder->fired, &count));
    holder.reset();  // the awaiter never touches the signal again
    EXPECT_EQ(n.get_task_count(), 1u);
    EXPECT_EQ(count, 0);
}  // the node destroys the pending frame here

TEST(SceneWait, NestedTasksRunInOrder) {
    Journal j;
    SceneTree tree;
    Node* n = tree.get_root()->add_child(std::make_unique<Node>("N"));
    n->start(outer(n, &j));
    EXPECT_EQ(j, (Journal{"outer start", "inner start"}));
    tree.advance(0.5);
    EXPECT_EQ(j, (Journal{"outer start", "inner start", "inner end", "outer resumed", "inner start"}));
    tree.advance(0.5);
    EXPECT_EQ(j.back(), "outer end");
    EXPECT_EQ(n->get_task_count(), 0u);
}

TEST(SceneWait, NestedTaskDiesWithItsOuterTask) {
    Journal j;
    SceneTree tree;
    Node* n = tree.get_root()->add_child(std::make_unique<Node>("N"));
    n->start(outer(n, &j));
    tree.get_root()->remove_child(n).reset();
    tree.advance(1.0);
    EXPECT_EQ(j, (Journal{"outer start", "inner start"}));
}

TEST(SceneWait, TaskEndingAtOnceAndEmptyTasks) {
    Journal j;
    Node n;
    n.start(immediate(&j));
    EXPECT_EQ(j, (Journal{"ran"}));
    EXPECT_EQ(n.get_task_count(), 0u);
    Task never = immediate(&j);  // lazy: never started, destroyed unrun
    EXPECT_FALSE(never.done());
    n.start(Task{});  // logs, nothing else
    EXPECT_EQ(j.size(), 1u);
}

TEST(SceneWait, WaitOutsideATreeDoesNotWait) {
    Journal j;
    Node n;
    n.start(wait_then_note(&n, 10.0, &j));
    EXPECT_EQ(j, (Journal{"start", "waited"}));
}

TEST(SceneWait, TweenFinishedCanBeAwaited) {
    Journal j;
    SceneTree tree;
    auto* n = tree.get_root()->add_child(std::make_unique<engine::Node2D>("N"));
    auto tween = n->create_tween();
    tween->tween_property(*n, "position", engine::Vec2{10, 0}, 0.5);
    n->start(after_tween(tween, &j));
    tween.reset();  // the tree keeps it running; the wait keeps nothing
    tree.advance(0.25);
    EXPECT_TRUE(j.empty());
    tree.advance(0.25);
    EXPECT_EQ(j, (Journal{"tween finished"}));
}
