// The six map prefabs of the map table: each loads with one walkable region over the field, obstacles that the
// bodies and the navigation agree on, a boundary just outside the field, paths from the revive point to every
// spawn corner, pictures that exist, and ground under every view the hero's camera can take.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/assets/asset_index.h"
#include "engine/navigation/navigation_region_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/render/camera_2d.h"
#include "engine/render/render_test_util.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_2d.h"
#include "engine/render/texture_cache.h"
#include "engine/text/fonts.h"
#include "field_fixture.h"
#include "game/field/map_boundary.h"
#include "game/field/map_ground.h"

using engine::Rect2;
using engine::Vec2;
using field_test::FIELD_HEIGHT;
using field_test::FIELD_WIDTH;
using field_test::FieldTest;

namespace {

template <class T>
void collect(engine::Node& node, std::vector<T*>& out) {
    if (auto* t = dynamic_cast<T*>(&node)) out.push_back(t);
    for (engine::Node* child : node.get_children()) collect(*child, out);
}

template <class T>
std::vector<T*> all_of(engine::Node& root) {
    std::vector<T*> out;
    collect(root, out);
    return out;
}

// The global bounding box of a circle or rectangle shape (maps do not turn their shapes).
Rect2 bounds_of(const engine::CollisionShape2D& shape) {
    const Vec2 c = shape.get_global_position();
    if (shape.get_shape_kind() == engine::ShapeKind::CIRCLE) {
        const double r = shape.get_radius();
        return {c.x - r, c.y - r, 2 * r, 2 * r};
    }
    const Vec2 s = shape.get_size();
    return {c.x - s.x / 2, c.y - s.y / 2, s.x, s.y};
}

// The bounding box of one obstacle as the region reads it back ({"center", "radius"} or {"polygon"}).
Rect2 bounds_of(const engine::Variant& obstacle) {
    const engine::MapPtr map = obstacle.as_map();
    if (!map) return {};
    if (const engine::Variant* radius = map->find(std::string("radius"))) {
        const Vec2 c = map->find(std::string("center"))->to_vec2();
        const double r = radius->to_real();
        return {c.x - r, c.y - r, 2 * r, 2 * r};
    }
    const engine::ListPtr points = map->find(std::string("polygon"))->as_list();
    double l = 1e9, t = 1e9, r = -1e9, b = -1e9;
    for (const engine::Variant& p : points->items) {
        const Vec2 v = p.to_vec2();
        l = std::min(l, v.x), t = std::min(t, v.y), r = std::max(r, v.x), b = std::max(b, v.y);
    }
    return {l, t, r - l, b - t};
}

bool near(const Rect2& a, const Rect2& b) {
    return std::abs(a.x - b.x) < 0.5 && std::abs(a.y - b.y) < 0.5 && std::abs(a.w - b.w) < 0.5 &&
           std::abs(a.h - b.h) < 0.5;
}

bool overlaps(const Rect2& a, const Rect2& b) { return a.intersection(b).has_area(); }

class GameMapTest : public FieldTest {
protected:
    // Every map of the table, loaded into the world in turn (the previous one removed).
    template <class F>
    void for_each_map(F check) {
        ASSERT_EQ(master->maps().size(), 6u);
        for (const auto& row : master->maps()) {
            SCOPED_TRACE(row->scene_name);
            auto node = load(field_test::MAP_DIR + row->scene_name);
            ASSERT_NE(node, nullptr);
            engine::Node* map = world->add_child(std::move(node));
            check(*map);
            world->remove_child(map);
        }
    }
};

}  // namespace

TEST_F(GameMapTest, EachMapHasOneRegionOverTheFieldAndObstaclesBodiesAndNavigationAgreeOn) {
    for_each_map([&](engine::Node& map) {
        const auto regions = all_of<engine::NavigationRegion2D>(map);
        ASSERT_EQ(regions.size(), 1u);
        engine::NavigationRegion2D& region = *regions.front();
        EXPECT_EQ(region.get_outline(),
                  (std::vector<Vec2>{{0, 0}, {FIELD_WIDTH, 0}, {FIELD_WIDTH, FIELD_HEIGHT}, {0, FIELD_HEIGHT}}));
        EXPECT_GT(region.get_agent_radius(), 0);

        const auto bodies = all_of<engine::StaticBody2D>(map);
        EXPECT_GE(bodies.size(), 6u);
        EXPECT_LE(bodies.size(), 12u);
        std::vector<Rect2> navigation;
        const engine::ListPtr obstacles = region.get_obstacle_list();
        for (const engine::Variant& o : obstacles->items) navigation.push_back(bounds_of(o));
        EXPECT_EQ(navigation.size(), bodies.size());
        const Rect2 field{0, 0, FIELD_WIDTH, FIELD_HEIGHT};
        for (engine::StaticBody2D* body : bodies) {
            SCOPED_TRACE(body->get_name());
            EXPECT_EQ(body->get_collision_layer(), 1u);
            const auto shapes = all_of<engine::CollisionShape2D>(*body);
            ASSERT_EQ(shapes.size(), 1u);
            const Rect2 box = bounds_of(*shapes.front());
            EXPECT_EQ(box.intersection(field), box) << "an obstacle reaches out of the field";
            EXPECT_TRUE(std::any_of(navigation.begin(), navigation.end(), [&](const Rect2& n) { return near(n, box); }))
                << "the navigation does not know this obstacle";
        }
    });
}

TEST_F(GameMapTest, EachMapLeadsFromTheRevivePointToEverySpawnCorner) {
    for_each_map([&](engine::Node& map) {
        auto* region = all_of<engine::NavigationRegion2D>(map).front();
        for (Vec2 end : field_test::SPAWN_CORNERS) {
            SCOPED_TRACE(end.x * 10000 + end.y);
            EXPECT_EQ(region->closest_walkable_point(end), end) << "a spawn corner lies in an obstacle";
            const std::vector<Vec2> path = region->find_path(field_test::REVIVE_POINT, end);
            ASSERT_GE(path.size(), 2u);
            EXPECT_EQ(path.front(), field_test::REVIVE_POINT);
            EXPECT_LT((path.back() - end).length(), 1.0);
        }
    });
}

// The boundary lies just outside the field: a body standing at the field's edge touches none of it, and
// everything a little farther out is covered all around.
TEST_F(GameMapTest, EachMapIsRingedByItsBoundaryJustOutsideTheField) {
    constexpr double BODY_ROOM = 100;  // a character's shape reaches this far past its centre
    constexpr double OUT = 320;        // where everything is boundary
    for_each_map([&](engine::Node& map) {
        const auto boundaries = all_of<game::MapBoundary>(map);
        ASSERT_FALSE(boundaries.empty());
        std::vector<Rect2> strips;
        for (game::MapBoundary* b : boundaries)
            for (engine::CollisionShape2D* s : all_of<engine::CollisionShape2D>(*b)) strips.push_back(bounds_of(*s));
        const Rect2 edge{-BODY_ROOM, -BODY_ROOM, FIELD_WIDTH + 2 * BODY_ROOM, FIELD_HEIGHT + 2 * BODY_ROOM};
        for (const Rect2& s : strips) EXPECT_FALSE(overlaps(s, edge)) << "the boundary reaches into the field";
        auto covered = [&](Vec2 p) {
            return std::any_of(strips.begin(), strips.end(), [&](const Rect2& s) { return s.contains(p); });
        };
        for (double x = -OUT; x <= FIELD_WIDTH + OUT; x += 120) {
            EXPECT_TRUE(covered({x, -OUT})) << x;
            EXPECT_TRUE(covered({x, FIELD_HEIGHT + OUT})) << x;
        }
        for (double y = -OUT; y <= FIELD_HEIGHT + OUT; y += 120) {
            EXPECT_TRUE(covered({-OUT, y})) << y;
            EXPECT_TRUE(covered({FIELD_WIDTH + OUT, y})) << y;
        }
    });
}

TEST_F(GameMapTest, EveryPictureAMapNamesExists) {
    const auto& assets = services.get<engine::AssetIndex>();
    for_each_map([&](engine::Node& map) {
        const auto sprites = all_of<engine::Sprite2D>(map);
        EXPECT_GT(sprites.size(), 30u) << "a bare map";
        for (engine::Sprite2D* s : sprites) EXPECT_TRUE(assets.exists(s->get_texture())) << s->get_texture();
    });
}

// Drawn through the hero's camera (zoom 0.5) from the middle and from the four corners the hero can reach,
// the map leaves no pixel of the canvas showing the empty background.
TEST_F(GameMapTest, TheHerosCameraNeverSeesPastTheGround) {
    constexpr Uint32 BACKGROUND = 0x0E1224;
    render_test::SurfaceTarget target(135, 240);
    engine::Renderer renderer(target.renderer(), services.get<engine::Fonts>(), services.get<engine::TextureCache>());
    auto* camera = world->add_child(std::make_unique<engine::Camera2D>("Camera2D"));
    camera->set_zoom(0.5);
    camera->make_current();
    for_each_map([&](engine::Node& map) {
        ASSERT_FALSE(all_of<game::MapGround>(map).empty());
        // The farthest the hero stands: its centre keeps the region's clearance from the field's edge.
        const double in = all_of<engine::NavigationRegion2D>(map).front()->get_agent_radius();
        for (Vec2 at : {field_test::REVIVE_POINT, Vec2{in, in}, Vec2{FIELD_WIDTH - in, in}, Vec2{in, FIELD_HEIGHT - in},
                        Vec2{FIELD_WIDTH - in, FIELD_HEIGHT - in}}) {
            SCOPED_TRACE(at.x * 10000 + at.y);
            camera->set_global_position(at);
            renderer.draw_frame(*tree);
            int bare = 0;
            for (int y = 0; y < 240; ++y)
                for (int x = 0; x < 135; ++x) bare += target.rgb(x, y) == BACKGROUND;
            EXPECT_EQ(bare, 0);
        }
    });
}
