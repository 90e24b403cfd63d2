/*
 * Follows the path by which a scene file builds render nodes: a registry creates each one from its
 * class name, and set() writes properties by name from loosely typed values. The results are read
 * back through the typed getters, which catches a value that was accepted but converted wrongly.
 */
#include "engine/render/render_node_classes.h"

#include <gtest/gtest.h>

#include "engine/render/camera_2d.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/particles_2d.h"
#include "engine/render/sprite_2d.h"
#include "engine/scene/node_classes.h"

// Scene files set properties by name with JSON values: lists for points, rectangles and colours.
TEST(RenderNodeClasses, SceneFilesCanNameAndConfigureThem) {
    engine::NodeClasses classes;
    // Must run before the first create(), which looks names up in this registry.
    engine::register_render_node_classes(classes);

    auto sprite = classes.create("Sprite2D");
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->set("texture", "Assets/Characters/Warrior/Body.png"));
    EXPECT_TRUE(sprite->set("centered", false));
    EXPECT_TRUE(sprite->set("offset", engine::make_list({3, 4})));
    EXPECT_TRUE(sprite->set("region_rect", engine::make_list({1, 2, 30, 40})));
    // The cast is unchecked and relies on the name being registered for exactly this class.
    auto& s = static_cast<engine::Sprite2D&>(*sprite);
    EXPECT_EQ(s.get_texture(), "Assets/Characters/Warrior/Body.png");
    EXPECT_FALSE(s.is_centered());
    EXPECT_EQ(s.get_offset(), (engine::Vec2{3, 4}));
    EXPECT_EQ(s.get_region_rect(), (engine::Rect2{1, 2, 30, 40}));

    auto camera = classes.create("Camera2D");
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->set("zoom", 0.5));
    // Accepted although the camera is not in a tree yet.
    EXPECT_TRUE(camera->set("current", true));
    EXPECT_DOUBLE_EQ(static_cast<engine::Camera2D&>(*camera).get_zoom(), 0.5);

    auto layer = classes.create("CanvasLayer");
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->set("layer", 5));
    EXPECT_EQ(static_cast<engine::CanvasLayer&>(*layer).get_layer(), 5);

    auto particles = classes.create("Particles2D");
    ASSERT_NE(particles, nullptr);
    EXPECT_TRUE(particles->set("color_ramp", engine::make_list({"#FFFFFF", "#FFFFFF00"})));
    EXPECT_TRUE(particles->set("gravity", engine::make_list({0, 400})));
    auto& p = static_cast<engine::Particles2D&>(*particles);
    ASSERT_EQ(p.get_colors().size(), 2u);
    // The last two of eight hex digits are the alpha, so 00 is fully transparent.
    EXPECT_DOUBLE_EQ(p.get_colors()[1].a, 0);
    EXPECT_EQ(p.get_gravity(), (engine::Vec2{0, 400}));
}
