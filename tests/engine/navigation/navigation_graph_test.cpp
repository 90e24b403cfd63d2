#include "engine/navigation/navigation_graph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "nav_test_util.h"

using engine::NavCircle;
using engine::NavigationGraph;
using engine::NavShapes;
using engine::Rect2;
using engine::Vec2;
using nav_test::length;
using nav_test::min_gap;

namespace {

std::vector<Vec2> corners(const Rect2& r) {
    return {{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}};
}

NavShapes shapes_of(const std::vector<Rect2>& rects, const std::vector<nav_test::Circle>& circles = {}) {
    NavShapes shapes;
    for (const auto& r : rects) shapes.polygons.push_back(corners(r));
    for (const auto& c : circles) shapes.circles.push_back(NavCircle{c.center, c.radius});
    return shapes;
}

void expect_near(Vec2 a, Vec2 b, double tolerance = 1e-6) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
}

}  // namespace

TEST(NavigationGraph, StraightLineWhenNothingIsInTheWay) {
    const NavigationGraph open;
    EXPECT_EQ(open.find_path({0, 0}, {300, 40}), (std::vector<Vec2>{{0, 0}, {300, 40}}));
    // An obstacle off to the side changes nothing.
    const NavigationGraph side(shapes_of({{100, 100, 50, 50}}), 10);
    EXPECT_EQ(side.find_path({0, 0}, {300, 0}), (std::vector<Vec2>{{0, 0}, {300, 0}}));
}

TEST(NavigationGraph, GoesAroundAWallByTheShortestWay) {
    // A wall across the straight line, longer below than above.
    const Rect2 wall{100, -100, 20, 300};
    const NavigationGraph graph(shapes_of({wall}), 0);
    const auto path = graph.find_path({0, 0}, {220, 0});
    ASSERT_GE(path.size(), 4u);
    expect_near(path.front(), {0, 0});
    expect_near(path.back(), {220, 0});
    EXPECT_GT(min_gap(path, {wall}), 0.0);
    // Over the top corners: two diagonals and the wall's width, plus the small clearance.
    const double shortest = 2 * std::hypot(100.0, 100.0) + 20;
    EXPECT_GT(length(path), shortest);
    EXPECT_LT(length(path), shortest + 4);
    for (Vec2 p : path) EXPECT_LT(p.y, 1.0);
}

// Every case: the path ends at the goal, never comes closer to an obstacle than the agent radius, and is
// no longer than a generous bound over the straight line.
struct AroundCase {
    std::string name;
    std::vector<Rect2> rects;
    std::vector<nav_test::Circle> circles;
    double radius;
    Vec2 from, to;
};

class NavigationGraphAround : public testing::TestWithParam<AroundCase> {};

TEST_P(NavigationGraphAround, KeepsTheRadiusFromEveryObstacle) {
    const AroundCase& c = GetParam();
    const NavigationGraph graph(shapes_of(c.rects, c.circles), c.radius);
    const auto path = graph.find_path(c.from, c.to);
    expect_near(path.front(), c.from);
    expect_near(path.back(), c.to);
    EXPECT_GE(min_gap(path, c.rects, c.circles), c.radius - 1e-6);
    EXPECT_LT(length(path), 4 * (c.to - c.from).length());
    for (std::size_t i = 0; i + 1 < path.size(); ++i) EXPECT_TRUE(graph.is_segment_clear(path[i], path[i + 1]));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NavigationGraphAround,
    testing::Values(AroundCase{"circle", {}, {{{200, 0}, 60}}, 15, {0, 0}, {400, 0}},
                    AroundCase{
                        "overlapping_rects", {{100, -50, 40, 200}, {120, -120, 40, 100}}, {}, 12, {0, 0}, {300, 10}},
                    AroundCase{"gap_wide_enough", {{100, -300, 20, 285}, {100, 15, 20, 285}}, {}, 10, {0, 0}, {220, 0}},
                    AroundCase{"gap_too_narrow", {{100, -300, 20, 285}, {100, 15, 20, 285}}, {}, 20, {0, 0}, {220, 0}},
                    AroundCase{"maze",
                               {{100, -200, 20, 260}, {200, -60, 20, 260}, {300, -200, 20, 260}},
                               {{{150, 150}, 30}},
                               8,
                               {0, 0},
                               {400, 0}},
                    AroundCase{"start_and_goal_in_a_corner", {{0, 0, 100, 100}}, {}, 5, {-10, 50}, {50, -10}}),
    [](const auto& info) { return info.param.name; });

TEST(NavigationGraph, ANarrowGapIsUsedOnlyWhenTheAgentFits) {
    const std::vector<Rect2> walls{{100, -300, 20, 285}, {100, 15, 20, 285}};  // a gap of 30 at y = 0
    const auto through = NavigationGraph(shapes_of(walls), 10).find_path({0, 0}, {220, 0});
    const auto around = NavigationGraph(shapes_of(walls), 20).find_path({0, 0}, {220, 0});
    EXPECT_LT(length(through), 230);
    EXPECT_GT(length(around), 600);
}

TEST(NavigationGraph, StaysInsideAConcaveOutline) {
    // An L-shaped room: the straight line from one arm to the other leaves it.
    NavShapes shapes;
    shapes.outline = {{0, 0}, {100, 0}, {100, 200}, {300, 200}, {300, 300}, {0, 300}};
    const NavigationGraph graph(shapes, 10);
    const auto path = graph.find_path({50, 20}, {280, 250});
    ASSERT_EQ(path.size(), 3u);  // around the room's inner corner
    // Just off the inner corner (100, 200), on the room's side, with the radius kept.
    EXPECT_GT((path[1] - Vec2{100, 200}).length(), 10 * std::sqrt(2.0));
    EXPECT_LT((path[1] - Vec2{100, 200}).length(), 11 * std::sqrt(2.0));
    EXPECT_LT(path[1].x, 100.0);
    EXPECT_GT(path[1].y, 200.0);
    // A goal outside the room is brought in.
    const Vec2 end = graph.find_path({50, 20}, {50, -80}).back();
    expect_near(end, {50, 10 + NavigationGraph::NODE_SLACK});
}

TEST(NavigationGraph, TargetInsideAnObstacleEndsJustOutsideItsNearestSide) {
    const Rect2 block{100, 100, 100, 100};
    const NavigationGraph graph(shapes_of({block}), 10);
    const auto path = graph.find_path({0, 150}, {110, 150});
    expect_near(path.back(), {100 - 10 - NavigationGraph::NODE_SLACK, 150});
    EXPECT_EQ(path.size(), 2u);
    // Inside a circle: out along the line from its centre.
    const NavigationGraph round(shapes_of({}, {{{0, 0}, 50}}), 10);
    expect_near(round.closest_walkable_point({0, 20}), {0, 60 + NavigationGraph::NODE_SLACK});
}

TEST(NavigationGraph, StartPushedIntoTheMarginStartsFromTheNearestWalkablePoint) {
    const NavigationGraph graph(shapes_of({{100, 100, 100, 100}}), 10);
    const auto path = graph.find_path({95, 150}, {0, 150});
    EXPECT_LE(path.front().x, 89.5 + 1e-6);
    EXPECT_TRUE(graph.is_walkable(path.front()));
}

TEST(NavigationGraph, UnreachableTargetEndsAtTheNearestReachablePoint) {
    // A closed pen of four walls around (300, 0).
    const std::vector<Rect2> pen{{250, -50, 100, 10}, {250, 40, 100, 10}, {250, -50, 10, 100}, {340, -50, 10, 100}};
    const NavigationGraph graph(shapes_of(pen), 5);
    const auto path = graph.find_path({0, 0}, {300, 0});
    ASSERT_GE(path.size(), 2u);
    const Vec2 end = path.back();
    EXPECT_TRUE(graph.is_walkable(end));
    EXPECT_GE(min_gap(path, pen), 5 - 1e-6);
    // Outside the pen, at one of its outer corners facing the start.
    EXPECT_LT(end.x, 250.0);
    EXPECT_LT((end - Vec2{300, 0}).length(), 80.0);
    // A start already as near as it gets stays put.
    EXPECT_EQ(graph.find_path({244, 0}, {300, 0}), std::vector<Vec2>{Vec2(244, 0)});
}

// The room of a clear segment is a promise: moving its end anywhere within the room keeps it clear. Checked
// over a grid of segments and moves on a map with a polygon, a circle and a concave outline, and the room must
// not be wasted either: a move of the room plus one unit blocks many of them.
TEST(NavigationGraph, MovingASegmentsEndWithinItsRoomKeepsItClear) {
    NavShapes shapes = shapes_of({{200, 200, 150, 80}}, {{{500, 450}, 60}});
    shapes.outline = {{0, 0}, {800, 0}, {800, 800}, {400, 800}, {400, 600}, {0, 600}};
    const NavigationGraph graph(shapes, 20);
    int tested = 0;
    int blocked_just_past = 0;
    for (double ax = 40; ax < 800; ax += 90)
        for (double ay = 40; ay < 800; ay += 90)
            for (double bx = 30; bx < 800; bx += 110)
                for (double by = 30; by < 800; by += 110) {
                    const Vec2 a{ax, ay}, b{bx, by};
                    if (!graph.is_segment_clear(a, b)) continue;
                    const double room = graph.segment_room(a, b);
                    // A segment that grazes the clearance has (next to) no room.
                    ASSERT_GT(room, -1e-5);
                    if (room <= 0) continue;
                    ++tested;
                    bool blocked = false;
                    for (int k = 0; k < 16; ++k) {
                        const double angle = k * std::numbers::pi / 8;
                        const Vec2 dir{std::cos(angle), std::sin(angle)};
                        ASSERT_TRUE(graph.is_segment_clear(a, b + dir * (room * 0.999)))
                            << a.x << "," << a.y << " → " << b.x << "," << b.y << " room " << room;
                        blocked |= !graph.is_segment_clear(a, b + dir * (room + 1));
                    }
                    blocked_just_past += blocked;
                }
    EXPECT_GT(tested, 200);
    EXPECT_GT(blocked_just_past, tested / 4);
}
