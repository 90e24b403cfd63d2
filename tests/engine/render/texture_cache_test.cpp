/*
 * Checks how the texture cache finds pictures, sizes them and keeps their rasters. The fixture
 * writes one SVG and one real PNG into a temporary folder; each test builds its own cache there.
 * Paths and natural sizes work without a renderer, while get needs one to make textures. Raster
 * tests follow the count and byte total as scales are requested, so their order of calls matters.
 */
#include "engine/render/texture_cache.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/scene/scene_test_util.h"
#include "render_test_util.h"
#include "support/temp_dir.h"

namespace {

const char* SQUARE_SVG =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50"><rect width="100" height="50" fill="#C3A438"/></svg>)";

struct TextureCacheTest : ::testing::Test {
    TextureCacheTest() {
        std::filesystem::create_directories(dir / "Assets/UI");
        std::ofstream(dir / "Assets/UI/Coins.svg") << SQUARE_SVG;
        // A real bitmap of 12 × 8 with no SVG beside it, in contrast to Coins, which exists only
        // as an SVG.
        SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 12, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(png, nullptr, 0xFF336699);
        IMG_SavePNG(png, (dir / "Assets/UI/Real.png").string().c_str());
        SDL_FreeSurface(png);
    }
    test_support::TempDir dir;
};

}  // namespace

TEST_F(TextureCacheTest, LogicalPngPathsFindTheGeneratedSvg) {
    engine::TextureCache cache(dir.path());
    EXPECT_EQ(cache.resolve("Assets/UI/Coins.png"), dir / "Assets/UI/Coins.svg");
    EXPECT_EQ(cache.resolve("Assets/UI/Real.png"), dir / "Assets/UI/Real.png");
    EXPECT_EQ(cache.resolve("Assets/UI//Real.png"), dir / "Assets/UI/Real.png");  // a directory constant + "/" + name
    EXPECT_TRUE(cache.exists("Assets/UI/Coins.png"));
    EXPECT_EQ(cache.natural_size("Assets/UI/Coins.png"), (engine::Vec2{100, 50}));
    EXPECT_EQ(cache.natural_size("Assets/UI/Real.png"), (engine::Vec2{12, 8}));
    EXPECT_EQ(cache.natural_size(""), (engine::Vec2{0, 0}));
    // Headless (no renderer): sizes yes, textures no.
    EXPECT_EQ(cache.get("Assets/UI/Coins.png"), nullptr);
}

TEST_F(TextureCacheTest, UnsafeAndMissingPathsGiveThePlaceholderWithOneWarningEach) {
    render_test::SurfaceTarget target(16, 16);
    engine::TextureCache cache(dir.path(), target.renderer());
    scene_test::LogCapture log;
    // Each path goes through four lookups, yet the log must end up with one line per path. The
    // placeholder counts as 64 × 64 even when asked for at scale 3.
    for (const char* path : {"../outside.png", "/etc/passwd", "Assets/None.png"}) {
        EXPECT_TRUE(cache.resolve(path).empty()) << path;
        EXPECT_FALSE(cache.exists(path));
        EXPECT_EQ(cache.natural_size(path), (engine::Vec2{64, 64}));
        const engine::Picture* p = cache.get(path, 3);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->placeholder);
    }
    EXPECT_EQ(log.line_count(), 3) << log.text();
}

TEST_F(TextureCacheTest, SvgRastersFollowTheDrawnScaleInSteps) {
    render_test::SurfaceTarget target(16, 16);
    engine::TextureCache cache(dir.path(), target.renderer());
    struct Case {
        double scale;
        int width;
    };
    // Steps of an eighth of an octave, rounded up: never drawn larger than rasterised.
    for (const Case c : {Case{1, 100}, Case{0.5, 50}, Case{2, 200}, Case{1.05, 110}, Case{0.26, 28}}) {
        const engine::Picture* p = cache.get("Assets/UI/Coins.png", c.scale);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->width, c.width) << c.scale;
        EXPECT_EQ(p->natural, (engine::Vec2{100, 50}));
        EXPECT_GE(engine::TextureCache::step_scale(c.scale), c.scale);
    }
    // The five scales fall on five different steps, so each has its own raster.
    EXPECT_EQ(cache.texture_count(), 5u);
    cache.get("Assets/UI/Coins.png", 1);  // cached
    EXPECT_EQ(cache.texture_count(), 5u);
    cache.get("Assets/UI/Real.png", 7);  // a bitmap has one texture whatever the scale
    cache.get("Assets/UI/Real.png", 1);
    EXPECT_EQ(cache.texture_count(), 6u);
    cache.set_renderer(nullptr);  // the renderer goes: every texture goes first
    EXPECT_EQ(cache.texture_count(), 0u);
    EXPECT_EQ(cache.raster_bytes(), 0u);
}

TEST_F(TextureCacheTest, RastersPastTheBudgetGoLeastRecentlyUsedFirst) {
    render_test::SurfaceTarget target(16, 16);
    // Room for a 200 × 100 raster (80 000 bytes) and a little more.
    engine::TextureCache cache(dir.path(), target.renderer(), 100000);
    cache.get("Assets/UI/Coins.png", 1);  // 20 000 bytes
    cache.get("Assets/UI/Coins.png", 0.5);
    // Asking again moves this raster ahead of the 0.5× one, although it was made earlier. Without
    // that, the next call would drop this one instead.
    cache.get("Assets/UI/Coins.png", 1);  // the 1× raster is now the most recent
    cache.get("Assets/UI/Coins.png", 2);  // 80 000 more: the 0.5× one goes
    EXPECT_LE(cache.raster_bytes(), 100000u);
    EXPECT_EQ(cache.texture_count(), 2u);
    // Before eviction the total is 20 000 + 5 000 + 80 000 = 105 000. Dropping the 5 000 of the
    // 0.5× raster leaves exactly 100 000, which still counts as within the budget.
    EXPECT_EQ(cache.raster_bytes(), 100u * 50 * 4 + 200u * 100 * 4);
}
