/*
 * Checks how Camera2D maps field points to the canvas and back, and which camera of a tree is the
 * current one. The mapping is (point - position - offset) × zoom + (540, 960), the last being the
 * canvas centre. The free functions use the tree's current camera, so those tests make one current
 * first.
 */
#include "engine/render/camera_2d.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/render/canvas_layer.h"
#include "engine/scene/scene_test_util.h"
#include "engine/scene/scene_tree.h"

using engine::Camera2D;
using engine::Vec2;

namespace {

void expect_near(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
}

struct ZoomCase {
    double zoom;
    Vec2 screen;  // where field point (200, 100) lands with the camera at (0, 0)
};

class CameraZoom : public ::testing::TestWithParam<ZoomCase> {};

// At zoom 0.7, (200, 100) becomes (140, 70) from the centre, so (680, 1030). The way back must
// return the same point.
TEST_P(CameraZoom, ZoomIsTheScaleTheFieldIsDrawnAt) {
    Camera2D camera;
    camera.set_zoom(GetParam().zoom);
    expect_near(camera.field_to_screen({200, 100}), GetParam().screen);
    expect_near(camera.screen_to_field(GetParam().screen), {200, 100});
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraZoom,
                         ::testing::Values(ZoomCase{1, {740, 1060}}, ZoomCase{0.5, {640, 1010}},  // half size
                                           ZoomCase{0.7, {680, 1030}}, ZoomCase{0.4, {620, 1000}}));

}  // namespace

// The offset is in field units and is not scaled by the zoom: the centre shows (1000, -300 + 100).
// A point 100 further right lands 50 further on the canvas.
TEST(Camera2D, PositionAndOffsetAreTheCanvasCentre) {
    Camera2D camera;
    camera.set_position({1000, -300});
    camera.set_offset({0, 100});
    camera.set_zoom(0.5);
    expect_near(camera.field_to_screen({1000, -200}), {540, 960});
    expect_near(camera.field_to_screen({1100, -200}), {590, 960});
}

TEST(Camera2D, RefusesZoomsThatFoldTheField) {
    Camera2D camera;
    camera.set_zoom(0.5);
    // Made after the valid zoom, so it counts just the refusals, one line each.
    scene_test::LogCapture log;
    for (double bad : {0.0, -1.0, std::numeric_limits<double>::infinity()}) camera.set_zoom(bad);
    EXPECT_DOUBLE_EQ(camera.get_zoom(), 0.5);
    EXPECT_EQ(log.line_count(), 3);
}

TEST(Camera2D, TheLastMadeCurrentWinsAndAnEnteringCurrentCameraTakesOver) {
    engine::SceneTree tree;
    auto* a = tree.get_root()->add_child(std::make_unique<Camera2D>("A"));
    auto* b = tree.get_root()->add_child(std::make_unique<Camera2D>("B"));
    // Joining the tree alone makes no camera current.
    EXPECT_EQ(engine::current_camera(tree), nullptr);
    a->make_current();
    b->make_current();
    EXPECT_FALSE(a->is_current());
    EXPECT_EQ(engine::current_camera(tree), b);
    auto c = std::make_unique<Camera2D>("C");
    c->set_current(true);  // as a scene file would
    auto* c_in = tree.get_root()->add_child(std::move(c));
    EXPECT_EQ(engine::current_camera(tree), c_in);
    EXPECT_FALSE(b->is_current());
    // The returned owner is dropped, so the camera is destroyed here and `c_in` must not be used
    // again. B does not take over again.
    tree.get_root()->remove_child(c_in);  // gone: no camera is current, the field is drawn 1:1
    EXPECT_EQ(engine::current_camera(tree), nullptr);
    expect_near(engine::screen_to_field(tree, {3, 4}), {3, 4});
}

TEST(Camera2D, ScreenPositionOfFieldAndInterfaceNodes) {
    engine::SceneTree tree;
    auto* hero = tree.get_root()->add_child(std::make_unique<engine::Node2D>("Hero"));
    hero->set_position({500, 500});
    // As the hero's child the camera sits at (500, 500), so the enemy is (200, -100) away, halved
    // by the zoom.
    auto* camera = hero->add_child(std::make_unique<Camera2D>());
    camera->set_zoom(0.5);
    camera->make_current();
    auto* enemy = tree.get_root()->add_child(std::make_unique<engine::Node2D>("Enemy"));
    enemy->set_position({700, 400});
    // A damage number for the enemy goes 100 canvas pixels right of and 50 above the centre.
    expect_near(engine::screen_position(*enemy), {640, 910});
    // The extra offset is in field units too: -100 moves the result up by 50.
    expect_near(engine::screen_position(*enemy, {0, -100}), {640, 860});
    // Nodes under a CanvasLayer ignore the camera and keep their own position.
    auto* hud = tree.get_root()->add_child(std::make_unique<engine::CanvasLayer>("Hud"));
    auto* label = hud->add_child(std::make_unique<engine::Node2D>("Label"));
    label->set_position({30, 40});
    expect_near(engine::screen_position(*label), {30, 40});
    expect_near(engine::screen_to_field(tree, {640, 910}), {700, 400});
}
