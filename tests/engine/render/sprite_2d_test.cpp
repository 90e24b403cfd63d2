/*
 * Checks the draw call a Sprite2D issues, without rendering anything. The tests set up a sprite,
 * let it draw into a RecordingCanvas that is told the picture's size, and compare the recorded
 * rect, path and options. The canvas needs that size before draw is called, because a centred
 * sprite works out its corner from it.
 */
#include "engine/render/sprite_2d.h"

#include <gtest/gtest.h>

#include "render_test_util.h"

using engine::Rect2;

namespace {

struct Case {
    const char* name;
    bool centered;
    engine::Vec2 offset;
    bool region;
    Rect2 rect;  // what the sprite covers
};

class SpriteRect : public ::testing::TestWithParam<Case> {};

TEST_P(SpriteRect, CoversItsPictureCentredOrFromTheCorner) {
    const Case& c = GetParam();
    engine::Sprite2D sprite;
    sprite.set_texture("Assets/Head.png");
    sprite.set_centered(c.centered);
    sprite.set_offset(c.offset);
    sprite.set_region_enabled(c.region);
    // Set in every case, enabled or not, so that a disabled region is shown to have no effect on
    // the rect or the source.
    sprite.set_region_rect({10, 20, 30, 40});
    render_test::RecordingCanvas canvas;
    canvas.texture_sizes["Assets/Head.png"] = {100, 60};
    sprite.draw(canvas);
    // Fatal on purpose: the lines below index the first recorded call.
    ASSERT_EQ(canvas.calls.size(), 1u);
    EXPECT_EQ(canvas.calls[0].rect, c.rect) << c.name;
    EXPECT_EQ(canvas.calls[0].path, "Assets/Head.png");
    EXPECT_EQ(canvas.calls[0].options.source.has_value(), c.region);
    if (c.region) {
        EXPECT_EQ(*canvas.calls[0].options.source, (Rect2{10, 20, 30, 40}));
    }
}

// Centring subtracts half the drawn size and then the offset is added: -50 + 5 = -45 and -30 - 5 =
// -35. With a region the size is the region's, so 30 × 40 starts at (-15, -20).
INSTANTIATE_TEST_SUITE_P(Cases, SpriteRect,
                         ::testing::Values(Case{"centred", true, {0, 0}, false, {-50, -30, 100, 60}},
                                           Case{"centred, offset", true, {5, -5}, false, {-45, -35, 100, 60}},
                                           Case{"from the corner", false, {0, 0}, false, {0, 0, 100, 60}},
                                           Case{"corner, offset", false, {-20, -60}, false, {-20, -60, 100, 60}},
                                           Case{"region", true, {0, 0}, true, {-15, -20, 30, 40}}));

}  // namespace

TEST(Sprite2D, FlipsArePassedOnAndNothingDrawsWithoutAPicture) {
    engine::Sprite2D sprite;
    render_test::RecordingCanvas canvas;
    sprite.draw(canvas);
    EXPECT_TRUE(canvas.calls.empty());
    sprite.set_texture("Assets/Bow.png");
    canvas.texture_sizes["Assets/Bow.png"] = {32, 32};
    sprite.set_flip_h(true);
    sprite.draw(canvas);
    ASSERT_EQ(canvas.calls.size(), 1u);
    EXPECT_TRUE(canvas.calls[0].options.flip_h);
    EXPECT_FALSE(canvas.calls[0].options.flip_v);
    // Without a TextureCache service the size is unknown.
    EXPECT_EQ(sprite.get_texture_size(), (engine::Vec2{0, 0}));
}
