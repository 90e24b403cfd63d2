// Ready copies: a picture drawn scaled, tinted or mirrored the same way frame after frame is shown, from its
// third frame on, from a copy made for exactly that; it must land on the same pixels with the same colours.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/text/fonts.h"
#include "render_test_util.h"
#include "support/temp_dir.h"

using engine::Color;
using engine::Transform2D;

// Outside the anonymous namespace: the unity build compiles this file with its neighbours.
struct ReadyCopiesTest : ::testing::Test {
    void SetUp() override {
        // Four quarters of different colours, the top-left one half transparent: any wrong flip or tint shows.
        std::filesystem::create_directories(dir.path() / "Assets");
        std::ofstream(dir.path() / "Assets/Quarters.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)"
               R"(<rect x="0" y="0" width="32" height="32" fill="#FF0000" fill-opacity="0.5"/>)"
               R"(<rect x="32" y="0" width="32" height="32" fill="#00FF00"/>)"
               R"(<rect x="0" y="32" width="32" height="32" fill="#0000FF"/>)"
               R"(<rect x="32" y="32" width="32" height="32" fill="#FFFFFF"/></svg>)";
    }
    test_support::TempDir dir;
    engine::Fonts fonts;
    engine::TextureCache textures{dir.path()};
    render_test::SurfaceTarget target{540, 960};
};

TEST_F(ReadyCopiesTest, AReadyCopyLandsAndLooksAsTheDirectDrawing) {
    struct Case {
        const char* what;
        Transform2D transform;
        Color tint;
        bool flip_h;
        bool flip_v;
        bool made;  // drawn from a ready copy after two frames
    };
    const Case cases[] = {
        {"plain: copied as it is", Transform2D::make({301, 402}, 0, {1, 1}), Color{}, false, false, false},
        {"smaller than rasterised", Transform2D::make({300.4, 400.7}, 0, {0.93, 0.81}), Color{}, false, false, true},
        {"tinted and faded", Transform2D::make({300, 400}, 0, {1, 1}), Color{1, 0.6, 0.3, 0.7}, false, false, true},
        {"flipped both ways", Transform2D::make({300, 400}, 0, {1, 1}), Color{}, true, true, true},
        {"mirrored by a negative scale, flipped back", Transform2D::make({300, 400}, 0, {-1, 1}), Color{}, true, false,
         true},
        {"turned half round", Transform2D::make({300, 400}, 3.14159265358979, {1, 1}), Color{0.5, 1, 1, 1}, false,
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Renderer r(target.renderer(), fonts, textures);
        std::vector<Uint32> first;
        for (int frame = 0; frame < 4; ++frame) {
            r.begin_frame();
            r.draw_rect({0, 0, engine::CANVAS_WIDTH, 700}, Color{0.2, 0.5, 0.4, 1});  // what it blends over
            r.set_transform(c.transform);
            r.set_modulate(c.tint);
            engine::TextureDraw options;
            options.flip_h = c.flip_h;
            options.flip_v = c.flip_v;
            r.draw_texture("Assets/Quarters.png", {-128, -128, 256, 256}, Color{},
                           options);  // 128 output pixels: its raster
            r.set_modulate({});
            r.set_transform({});
            r.present();
            if (frame == 0) first = target.pixels();
        }
        EXPECT_EQ(r.ready_copies().made(), c.made ? 1u : 0u);
        EXPECT_LE(render_test::largest_difference(first, target.pixels()), 2);
    }
}
