#include "engine/text/text_cache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/render_test_util.h"
#include "engine/text/fonts.h"

namespace {

struct TextCacheTest : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(fonts.ok()) << "the game's fonts are missing"; }
    engine::Fonts fonts;
    render_test::SurfaceTarget target{16, 16};
};

}  // namespace

TEST_F(TextCacheTest, OutlinesAndShadowsGetAMarginAndScaleWithTheOutput) {
    engine::TextStyle plain;
    plain.size = 44;
    engine::TextPicture a, b, c;
    SDL_Surface* s1 = engine::TextCache::render_surface(fonts, "12345", plain, 1, a);
    engine::TextStyle outlined = plain;
    outlined.effect = engine::TextEffect::OUTLINE;  // 2 px at scale 1, 4 px at scale 2
    SDL_Surface* s2 = engine::TextCache::render_surface(fonts, "12345", outlined, 2, b);
    SDL_Surface* s3 = engine::TextCache::render_surface(fonts, "", plain, 1, c);
    ASSERT_NE(s1, nullptr);
    ASSERT_NE(s2, nullptr);
    EXPECT_EQ(s3, nullptr);  // nothing to draw
    // Every picture keeps a twelfth of its pixel size for glyphs that overhang their advance; effects add theirs.
    EXPECT_EQ(a.pad, 44 / 12);
    EXPECT_EQ(b.pad, 4 + 88 / 12);
    EXPECT_EQ(b.pixel_size, 88);
    EXPECT_EQ(b.width, static_cast<int>(std::ceil(b.box_width)) + 2 * b.pad);
    EXPECT_NEAR(b.box_width, 2 * a.box_width, 0.03 * 2 * a.box_width);  // hinting rounds each advance
    SDL_FreeSurface(s1);
    SDL_FreeSurface(s2);
}

TEST_F(TextCacheTest, KeysCoverStyleAndScaleAndTheLeastRecentGoFirst) {
    engine::TextCache cache(target.renderer(), fonts, 2);
    engine::TextStyle style;
    ASSERT_NE(cache.get("金币", style, 1), nullptr);
    cache.get("金币", style, 0.5);  // another pixel size: another picture
    EXPECT_EQ(cache.misses(), 2u);
    cache.get("金币", style, 1);  // a hit, and now the most recent
    cache.get("经验", style, 1);  // over the count: the 0.5× picture goes
    EXPECT_EQ(cache.size(), 2u);
    cache.get("金币", style, 1);
    EXPECT_EQ(cache.hits(), 2u);
    cache.get("金币", style, 0.5);
    EXPECT_EQ(cache.misses(), 4u);
    engine::TextStyle red = style;
    red.color = {1, 0, 0, 1};
    cache.get("金币", red, 0.5);
    EXPECT_EQ(cache.misses(), 5u);
    EXPECT_EQ(cache.get("", style, 1), nullptr);
}
