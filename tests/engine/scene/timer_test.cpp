#include "engine/scene/timer.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"
#include "scene_test_util.h"

using engine::SceneTree;
using engine::Timer;

namespace {

struct Counted {
    engine::Object listener;
    int fires = 0;
    void watch(engine::Sink<>& s) {
        s.connect(listener, [this] { ++fires; });
    }
};

constexpr double FRAME = 1.0 / 60;

}  // namespace

TEST(SceneTimer, OneShotFiresOnceAtItsDeadline) {
    SceneTree tree;
    Timer* t = tree.get_root()->add_child(std::make_unique<Timer>("T"));
    t->set_one_shot(true);
    Counted c;
    c.watch(t->timeout);
    t->start(1.0);
    tree.step_physics(59);
    EXPECT_EQ(c.fires, 0);
    EXPECT_NEAR(t->time_left(), FRAME, 1e-9);
    tree.step_physics(1);
    EXPECT_EQ(c.fires, 1);
    EXPECT_TRUE(t->is_stopped());
    EXPECT_EQ(t->time_left(), 0);
    tree.step_physics(120);
    EXPECT_EQ(c.fires, 1);
}

TEST(SceneTimer, RepeatingFiresEachPeriodAroundItsDeadlines) {
    const struct {
        int frames;
        int fires;
    } cases[] = {{29, 0}, {30, 1}, {59, 1}, {60, 2}, {89, 2}, {90, 3}};
    for (const auto& c : cases) {
        SceneTree tree;
        Timer* t = tree.get_root()->add_child(std::make_unique<Timer>());
        Counted counted;
        counted.watch(t->timeout);
        t->start(0.5);
        tree.step_physics(c.frames);
        EXPECT_EQ(counted.fires, c.fires) << c.frames << " frames";
        EXPECT_FALSE(t->is_stopped());
    }
}

TEST(SceneTimer, RepeatingKeepsPhaseOverManyPeriods) {
    // Frames of 0.07 s against a 0.25 s period: dropping each overshoot would fire every 0.28 s instead.
    const struct {
        int frames;
        int fires;
    } cases[] = {{14285, 3999}, {14286, 4000}};  // 999.95 s and 1000.02 s; the 4000th deadline is 1000 s
    for (const auto& c : cases) {
        SceneTree tree;
        Timer* t = tree.get_root()->add_child(std::make_unique<Timer>());
        Counted counted;
        counted.watch(t->timeout);
        t->start(0.25);
        for (int i = 0; i < c.frames; ++i) tree.advance(0.07);
        EXPECT_EQ(counted.fires, c.fires);
        if (c.fires == 4000) {
            EXPECT_NEAR(t->time_left(), 0.23, 1e-6);
        }
    }
}

TEST(SceneTimer, LongFrameFiresOncePerPeriodPassed) {
    SceneTree tree;
    Timer* t = tree.get_root()->add_child(std::make_unique<Timer>());
    Counted c;
    c.watch(t->timeout);
    t->start(0.1);
    tree.advance(0.35);
    EXPECT_EQ(c.fires, 3);
    EXPECT_NEAR(t->time_left(), 0.05, 1e-9);
}

TEST(SceneTimer, OneTickFiresABoundedNumberOfTimesAndDropsTheRestKeepingThePhase) {
    constexpr int MAX = Timer::MAX_TIMEOUTS_PER_TICK;
    const struct {
        double wait;
        double frame;
        int fires;         // in the long frame
        double time_left;  // afterwards; negative: only "more than zero and at most the wait"
        int next;          // in the frame of 1/60 s after it
    } cases[] = {
        {0.1, 1.6, MAX, 0.1, 0},        // exactly the bound: nothing dropped
        {0.1, 1.75, MAX, 0.05, 0},      // one period dropped; the next deadline stays at 1.8 s
        {0.01, 1.005, MAX, 0.005, 2},   // the next deadlines at 1.01 s and 1.02 s
        {1e-9, FRAME, MAX, -1, MAX},    // an attack interval read from a damaged save
        {1e-300, FRAME, MAX, -1, MAX},  // adding the period to the time left changes nothing: it spun for ever
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wait);
        SceneTree tree;
        Timer* t = tree.get_root()->add_child(std::make_unique<Timer>());
        Counted counted;
        counted.watch(t->timeout);
        t->start(c.wait);
        tree.advance(c.frame);
        EXPECT_EQ(counted.fires, c.fires);
        EXPECT_FALSE(t->is_stopped());
        if (c.time_left >= 0) {
            EXPECT_NEAR(t->time_left(), c.time_left, 1e-9);
        } else {
            EXPECT_GT(t->time_left(), 0);
            EXPECT_LE(t->time_left(), c.wait);
        }
        tree.advance(FRAME);
        EXPECT_EQ(counted.fires, c.fires + c.next);
    }

    // A one-shot fires once however short its wait.
    SceneTree tree;
    Timer* once = tree.get_root()->add_child(std::make_unique<Timer>());
    once->set_one_shot(true);
    Counted counted;
    counted.watch(once->timeout);
    once->start(1e-300);
    tree.advance(FRAME);
    tree.advance(FRAME);
    EXPECT_EQ(counted.fires, 1);
    EXPECT_TRUE(once->is_stopped());
}

TEST(SceneTimer, PhysicsModeCountsOnlyPhysicsSteps) {
    SceneTree tree;
    Timer* t = tree.get_root()->add_child(std::make_unique<Timer>());
    t->set_process_in_physics(true);
    Counted c;
    c.watch(t->timeout);
    t->start(3 * FRAME);
    tree.advance(2.5 * FRAME);  // two steps
    EXPECT_EQ(c.fires, 0);
    EXPECT_NEAR(t->time_left(), FRAME, 1e-9);
    tree.advance(0.4 * FRAME);  // no step yet: the time waits in the accumulator
    EXPECT_EQ(c.fires, 0);
    tree.advance(0.1 * FRAME);  // the third step
    EXPECT_EQ(c.fires, 1);
}

TEST(SceneTimer, HandlersMayStopOrRestart) {
    SceneTree tree;
    Timer* t = tree.get_root()->add_child(std::make_unique<Timer>());
    engine::Object listener;
    int fires = 0;
    t->timeout.connect(listener, [&] {
        if (++fires == 2) t->stop();
    });
    t->start(0.1);
    tree.advance(1.0);  // would be ten periods; the second handler stops it
    EXPECT_EQ(fires, 2);
    EXPECT_TRUE(t->is_stopped());

    // A restart inside the handler begins a full new period from that moment.
    Timer* r = tree.get_root()->add_child(std::make_unique<Timer>());
    int r_fires = 0;
    r->timeout.connect(listener, [&] {
        ++r_fires;
        r->start(1.0);
    });
    r->start(0.25);
    tree.advance(0.25);
    EXPECT_EQ(r_fires, 1);
    EXPECT_NEAR(r->time_left(), 1.0, 1e-9);
}

TEST(SceneTimer, AutostartAndTheTreeDecideWhenItCounts) {
    SceneTree tree;
    auto owned = std::make_unique<Timer>("Auto");
    owned->set_autostart(true);
    owned->set_wait_time(2.0);
    EXPECT_TRUE(owned->is_stopped());  // not before it is ready
    Timer* t = tree.get_root()->add_child(std::move(owned));
    EXPECT_FALSE(t->is_stopped());
    tree.advance(0.5);
    EXPECT_NEAR(t->time_left(), 1.5, 1e-9);

    // Out of the tree it stands still; back in, it goes on.
    std::unique_ptr<engine::Node> out = tree.get_root()->remove_child(t);
    tree.advance(1.0);
    EXPECT_NEAR(t->time_left(), 1.5, 1e-9);
    tree.get_root()->add_child(std::move(out));
    tree.advance(0.5);
    EXPECT_NEAR(t->time_left(), 1.0, 1e-9);
    t->set_paused(true);
    tree.advance(0.5);
    EXPECT_NEAR(t->time_left(), 1.0, 1e-9);
}

TEST(SceneTimer, NonPositiveTimesAreRefused) {
    Timer t;
    scene_test::LogCapture log;
    t.set_wait_time(0);
    t.start(-1.0);
    EXPECT_EQ(t.get_wait_time(), 1.0);
    EXPECT_TRUE(t.is_stopped());
    EXPECT_EQ(log.line_count(), 2);
}

TEST(SceneTimer, TimerPropertiesByName) {
    Timer t;
    EXPECT_TRUE(t.set("wait_time", 10));
    EXPECT_TRUE(t.set("one_shot", true));
    EXPECT_EQ(t.get_wait_time(), 10.0);
    EXPECT_TRUE(t.is_one_shot());
    EXPECT_EQ(t.get("autostart"), engine::Variant(false));
    EXPECT_EQ(t.get("name"), engine::Variant(""));
}

TEST(SceneTimer, TreeTimerFiresAtItsDeadlineAndIsThenDropped) {
    SceneTree tree;
    std::shared_ptr<engine::SceneTimer> st = tree.create_timer(0.5);
    Counted c;
    c.watch(st->timeout);
    tree.step_physics(29);
    EXPECT_EQ(c.fires, 0);
    EXPECT_FALSE(st->has_fired());
    tree.step_physics(1);
    EXPECT_EQ(c.fires, 1);
    EXPECT_TRUE(st->has_fired());
    tree.step_physics(60);
    EXPECT_EQ(c.fires, 1);
}

TEST(SceneTimer, UnheldSilentTreeTimersAreDroppedEarly) {
    SceneTree tree;
    std::weak_ptr<engine::SceneTimer> unheld = tree.create_timer(100.0);
    std::shared_ptr<engine::SceneTimer> held = tree.create_timer(100.0);
    tree.advance(0);
    EXPECT_TRUE(unheld.expired());
    EXPECT_GT(held->time_left(), 0);
}
