/*
 * Checks how a navigation region reads its shapes from scene data and when it bakes them into a
 * graph. Shapes go in as nested lists and maps, and the tests then ask the graph which points are
 * walkable. The graph is baked on request in global coordinates, so the revision number tells of a
 * change only after the graph has been asked for.
 */
#include <gtest/gtest.h>

#include "../scene/scene_test_util.h"
#include "engine/navigation/navigation_node_classes.h"
#include "engine/navigation/navigation_region_2d.h"
#include "engine/scene/node_classes.h"

using engine::NavigationRegion2D;
using engine::Variant;
using engine::Vec2;

namespace {

Variant points(std::vector<Vec2> ps) {
    std::vector<Variant> items;
    for (Vec2 p : ps) items.push_back(engine::make_list({p.x, p.y}));
    return engine::make_list(std::move(items));
}

Variant shape(std::initializer_list<std::pair<const char*, Variant>> entries) {
    auto m = engine::make_map();
    for (const auto& [k, v] : entries) m->set(k, v);
    return m;
}

}  // namespace

TEST(NavigationRegion, ReadsTheSceneFileFormAndSkipsShapesThatDoNotRead) {
    engine::NodeClasses classes;
    engine::register_navigation_node_classes(classes);
    auto node = classes.create("NavigationRegion2D");
    ASSERT_TRUE(classes.knows("NavigationAgent2D"));
    // The reference cast throws if the factory made another class, which fails the test; `node`
    // keeps the ownership.
    auto& region = dynamic_cast<NavigationRegion2D&>(*node);

    // Has to exist before the obstacles are set, since the message about skipped shapes is written
    // during that call.
    scene_test::LogCapture log;
    EXPECT_TRUE(region.set("outline", points({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}})));
    EXPECT_TRUE(region.set("agent_radius", 10));
    EXPECT_TRUE(
        region.set("obstacles", engine::make_list({shape({{"rect", engine::make_list({100, 100, 50, 50})}}),
                                                   shape({{"polygon", points({{300, 300}, {400, 300}, {350, 400}})}}),
                                                   shape({{"center", engine::make_list({600, 600})}, {"radius", 40}}),
                                                   shape({{"polygon", points({{0, 0}, {1, 1}})}}),  // too few points
                                                   shape({{"center", engine::make_list({1, 2})}}),  // no radius
                                                   Variant("rect")})));
    // Of the six entries the rectangle, the triangle and the full circle remain. The bad ones are
    // dropped one by one, and `set` still returns true.
    EXPECT_EQ(region.get("obstacles").as_list()->items.size(), 3u);
    EXPECT_NE(log.text().find("障碍"), std::string::npos);

    auto& graph = region.get_graph();
    // One point inside each shape that was kept: the rectangle from 100 to 150, the triangle and
    // the circle's centre.
    EXPECT_FALSE(graph.is_walkable({120, 120}));
    EXPECT_FALSE(graph.is_walkable({350, 320}));
    EXPECT_FALSE(graph.is_walkable({600, 600}));
    EXPECT_FALSE(graph.is_walkable({-5, 500}));  // outside the outline
    EXPECT_FALSE(graph.is_walkable({5, 500}));   // inside it, but within the radius of its edge
    EXPECT_TRUE(graph.is_walkable({500, 500}));

    // Reading back and setting again gives the same shapes.
    NavigationRegion2D copy;
    copy.set("outline", region.get("outline"));
    // Takes what `get` returned, so the form written out has to be one that `set` can read.
    copy.set("obstacles", region.get("obstacles"));
    EXPECT_EQ(copy.get("obstacles"), region.get("obstacles"));
    EXPECT_EQ(copy.get_outline(), region.get_outline());
}

TEST(NavigationRegion, BakesInGlobalCoordinatesAndAgainWhenMoved) {
    NavigationRegion2D region;
    region.add_obstacle_circle({0, 0}, 20);
    region.set_position({500, 0});
    region.set_scale({2, 2});
    // The comma operator runs `get_graph()` first, so the revision is read after the bake that the
    // move and the scale made necessary.
    const auto revision = (region.get_graph(), region.get_revision());
    // The circle's centre is at x = 500, so this point is 35 away and inside; the one at 545 is 45
    // away and outside.
    EXPECT_FALSE(region.get_graph().is_walkable({535, 0}));  // radius 40 after scaling
    EXPECT_TRUE(region.get_graph().is_walkable({545, 0}));
    EXPECT_EQ(region.get_revision(), revision);  // unchanged: no bake
    region.set_position({0, 0});
    // With the circle back at the origin its edge is near x = 40. This call bakes again, which is
    // why the revision is compared after it.
    EXPECT_TRUE(region.get_graph().is_walkable({535, 0}));
    EXPECT_GT(region.get_revision(), revision);
}
