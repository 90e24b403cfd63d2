/*
 * Walks a body with a navigation agent through small 2D maps and checks the paths the agent gives.
 * The field fixture builds the tree, and each test sets a target, moves the body and reads the
 * path, which the agent plans when asked and keeps until something makes it stale. The tests cover
 * arrival, detours, targets that can't be reached, and when an old plan may be kept or must be
 * dropped. Many of them tell an old plan from a new one by the path's first point, which is where
 * the body stood at planning time.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/navigation/navigation_agent_2d.h"
#include "engine/scene/node2d.h"
#include "engine/scene/scene_tree.h"
#include "nav_test_util.h"

using engine::NavigationAgent2D;
using engine::NavigationRegion2D;
using engine::Node2D;
using engine::Rect2;
using engine::SceneTree;
using engine::Vec2;

namespace {

// A body with an agent, placed in a tree that may hold a region.
struct Field {
    // Owns every node through its root; the pointers below only observe them and are valid as long
    // as the tree lives.
    SceneTree tree;
    NavigationRegion2D* region = nullptr;
    Node2D* body = nullptr;
    NavigationAgent2D* agent = nullptr;

    explicit Field(std::vector<Rect2> rects = {}, double radius = 10) {
        // Without rectangles there is no region at all: `region` stays null and `radius` is
        // ignored, so a test that touches `region` has to pass at least one.
        if (!rects.empty()) {
            region = tree.get_root()->add_child(std::make_unique<NavigationRegion2D>("Map"));
            for (const auto& r : rects) region->add_obstacle_rect(r);
            region->set_agent_radius(radius);
        }
        body = tree.get_root()->add_child(std::make_unique<Node2D>("Body"));
        agent = body->add_child(std::make_unique<NavigationAgent2D>("Agent"));
    }

    // Walks the body towards the next path position until arrival; gives the positions it passed.
    std::vector<Vec2> walk(double speed, int max_steps = 2000) {
        // Starting with the current position keeps the trail non-empty, so `trail.back()` is valid
        // even when the agent has already finished and no step is made.
        std::vector<Vec2> trail{body->get_global_position()};
        // The step limit ends the walk when the agent never reports that it has finished; the
        // caller's expectations then fail instead of the test hanging.
        for (int i = 0; i < max_steps && !agent->is_navigation_finished(); ++i) {
            const Vec2 to = agent->get_next_path_position() - body->get_global_position();
            const double len = to.length();
            // A step is cut to `speed`: with 10 units left and a speed of 3 the move is scaled by
            // 3/10. A nearer point is hit exactly, and a zero length never gets to the division.
            body->translate(len > speed ? to * (speed / len) : to);
            trail.push_back(body->get_global_position());
        }
        return trail;
    }
};

}  // namespace

TEST(NavigationAgent, WithoutARegionWalksStraightAndArrivesWithinTheDistance) {
    Field field;
    field.agent->set_target_position({100, 0});
    field.agent->set_target_desired_distance(10);
    EXPECT_EQ(field.agent->get_next_path_position(), (Vec2{100, 0}));
    EXPECT_FALSE(field.agent->is_navigation_finished());
    // 11 units from the target, just outside the distance of 10; the next position, at 91, is 9
    // away and counts as arrived.
    field.body->set_position({89, 0});
    EXPECT_FALSE(field.agent->is_navigation_finished());
    field.body->set_position({91, 0});
    EXPECT_TRUE(field.agent->is_navigation_finished());
    EXPECT_TRUE(field.agent->is_target_reached());
}

TEST(NavigationAgent, WalksAroundTheRegionsObstaclesToTheTarget) {
    // Spans x 100 to 120 and y -100 to 200, so it cuts the straight line from (0, 0) and the way
    // over its top is the shorter one.
    const Rect2 wall{100, -100, 20, 300};
    Field field({wall}, 12);
    field.agent->set_path_desired_distance(4);
    field.agent->set_target_desired_distance(5);
    field.agent->set_target_position({220, 0});
    const auto trail = field.walk(3);
    EXPECT_TRUE(field.agent->is_navigation_finished());
    EXPECT_LE((trail.back() - Vec2{220, 0}).length(), 5.0);
    // Cutting corners by the waypoint distance still leaves most of the radius.
    EXPECT_GT(nav_test::min_gap(trail, {wall}), 12 - 4.0);
}

TEST(NavigationAgent, UnreachableTargetFinishesAtTheNearestPointWithoutReachingIt) {
    // Four walls form a closed pen, x 250 to 350 and y -50 to 50, with the target at its centre.
    Field field({{250, -50, 100, 10}, {250, 40, 100, 10}, {250, -50, 10, 100}, {340, -50, 10, 100}}, 5);
    field.agent->set_target_position({300, 0});
    field.walk(5);
    EXPECT_TRUE(field.agent->is_navigation_finished());
    // Finished means the path has been walked to its end; reached also needs that end to be near
    // enough to the target itself.
    EXPECT_FALSE(field.agent->is_target_reached());
    EXPECT_NE(field.agent->get_final_position(), (Vec2{300, 0}));
}

TEST(NavigationAgent, AnAgentWalledInWithNoWayOutStandsStillWhileItsTargetMovesALittle) {
    // The body stands in a closed box, the target outside: the path is the body's own point alone.
    Field field({{-50, -50, 100, 10}, {-50, 40, 100, 10}, {-50, -50, 10, 100}, {40, -50, 10, 100}}, 5);
    field.agent->set_target_position({300, 0});
    ASSERT_EQ(field.agent->get_current_navigation_path().size(), 1u);
    for (double y : {1.0, 2.0, 3.0}) {
        // If this single point followed the target, as a path's end does after a small move, the
        // body would be sent into the wall.
        field.agent->set_target_position({300, y});
        EXPECT_EQ(field.agent->get_next_path_position(), field.body->get_global_position()) << y;
    }
}

TEST(NavigationAgent, FollowsASmallTargetMoveWithoutPlanningAgain) {
    Field field({{100, -100, 20, 300}}, 10);
    field.agent->set_target_position({220, 0});
    // A copy, so that later changes to the agent's path can't alter what the second one is
    // compared with.
    const auto first = field.agent->get_current_navigation_path();
    field.body->set_position({20, -10});  // walked on a bit
    // The target moves by about 7 units. A new plan would begin at (20, -10), so the first point
    // shows which plan is in use.
    field.agent->set_target_position({225, 5});
    const auto& second = field.agent->get_current_navigation_path();
    // Same plan (it still starts where the body stood), only the end follows the target.
    EXPECT_EQ(second.front(), first.front());
    EXPECT_EQ(second.size(), first.size());
    EXPECT_EQ(second.back(), (Vec2{225, 5}));
}

TEST(NavigationAgent, PlansAgainWhenNeeded) {
    struct Case {
        const char* why;
        std::function<void(Field&)> change;
    };
    const std::vector<Case> cases{
        {"target moved far",
         [](Field& f) {
             f.agent->set_target_position({220, 100});
         }},
        {"target stepped into an obstacle",
         [](Field& f) {
             // Only 25 units from the old target, but inside the second obstacle, which covers y
             // 20 to 60: the new place itself calls for a plan, not the distance.
             f.agent->set_target_position({220, 25});
         }},
        {"body strayed from the path",
         [](Field& f) {
             f.body->set_position({0, 300});
         }},
        {"region changed",
         [](Field& f) {
             f.region->add_obstacle_rect({150, -120, 10, 10});
         }},
        {"region moved",
         [](Field& f) {
             f.region->set_position({0, 1});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Field field({{100, -100, 20, 300}, {200, 20, 40, 40}}, 10);
        field.agent->set_target_position({220, 0});
        // Makes the agent plan from (0, 0) before anything changes. Without this the first plan
        // would be made after the change and every case would pass.
        field.agent->get_next_path_position();
        field.body->set_position({10, -10});
        c.change(field);
        // An old plan would still start at (0, 0). The body hangs directly under the root, so its
        // local position can be compared with the path's global points.
        EXPECT_EQ(field.agent->get_current_navigation_path().front(), field.body->get_position());
    }
}

TEST(NavigationAgent, PrefersTheRegionItWasGivenAndFallsBackWhenItIsGone) {
    Field field({{100, -100, 20, 300}}, 10);  // the tree's region blocks the straight line
    // Has no obstacles, so a path planned on it is the straight line with two points.
    auto* open = field.tree.get_root()->add_child(std::make_unique<NavigationRegion2D>("Open"));
    field.agent->set_navigation_region(open);
    field.agent->set_target_position({220, 0});
    EXPECT_EQ(field.agent->get_current_navigation_path().size(), 2u);
    // The returned owner is dropped here, which destroys the region and leaves `open` dangling.
    // The agent has to notice and plan on the tree's own region, where the wall adds points to the
    // path.
    field.tree.get_root()->remove_child(open);
    EXPECT_GT(field.agent->get_current_navigation_path().size(), 2u);
}
