/*
 * Draws through engine::Renderer and checks single output pixels against hand-worked positions.
 * Apart from the screenshot test, which renders a scene tree through a hidden window, each test
 * builds a renderer on a SurfaceTarget, calls begin_frame, draws in canvas coordinates and reads
 * pixels back with rgb. The canvas is 1080 × 1920, so on the 540 × 960 targets a canvas position
 * is halved to find its pixel: canvas 200 is output 100. Transform, tint, clips and cached
 * pictures carry over from one draw to the next, so the order of calls inside a test matters.
 */
#include "engine/render/renderer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <numbers>

#include "engine/platform/window.h"
#include "engine/render/sprite_2d.h"
#include "engine/scene/scene_test_util.h"
#include "engine/scene/scene_tree.h"
#include "engine/text/fonts.h"
#include "render_test_util.h"
#include "support/temp_dir.h"

using engine::Color;
using engine::Rect2;
using engine::Transform2D;
using render_test::SurfaceTarget;

namespace {

// Expected pixels are written as 0xRRGGBB without alpha, the form rgb returns them in.
constexpr Uint32 BACKGROUND = 0x0E1224;
constexpr Uint32 RED = 0xFF0000;
// The drawing side of RED: shapes take a Color with channels from 0 to 1, while pixels come back
// as packed integers.
const Color RED_COLOR{1, 0, 0, 1};

struct RendererTest : ::testing::Test {
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to draw
    // with fonts that did not load.
    void SetUp() override { ASSERT_TRUE(fonts.ok()) << "the game's fonts are missing"; }
    test_support::TempDir dir;
    engine::Fonts fonts;
    // Must stay declared after dir, because members are initialised in declaration order and this
    // one reads dir's path. It starts without an SDL renderer; building an engine::Renderer on it
    // is what lets it hand out textures.
    engine::TextureCache textures{dir.path()};
};

// Creates the missing parent folders first, since an ofstream does not. The stream is a temporary,
// so the file is flushed and closed before the function returns and can be read at once.
void write_file(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

}  // namespace

TEST_F(RendererTest, CanvasIsLetterboxedWithBlackBars) {
    SurfaceTarget target(1000, 960);  // wider than portrait: bars left and right
    engine::Renderer r(target.renderer(), fonts, textures);
    r.begin_frame();
    // The height limits the scale: 960 / 1920 = 0.5, while the width would allow 1000 / 1080. The
    // canvas is then 540 pixels wide and the remaining 460 are split into two bars of 230.
    EXPECT_DOUBLE_EQ(r.letterbox().scale, 0.5);
    EXPECT_EQ(r.letterbox().viewport, (Rect2{230, 0, 540, 960}));
    // Canvas (0, 0) is the viewport's corner, and nothing spills into the bars.
    r.draw_rect({-200, 0, 400, 100}, RED_COLOR);
    // The rect runs from canvas x = -200 to 200, which is output 130 to 330, but it may show only
    // from 230 on. Pixels 229 and 231 therefore straddle the viewport's edge: bar on one side, red
    // on the other.
    EXPECT_EQ(target.rgb(100, 480), 0u);
    EXPECT_EQ(target.rgb(500, 480), BACKGROUND);
    EXPECT_EQ(target.rgb(231, 10), RED);
    EXPECT_EQ(target.rgb(229, 10), 0u);
}

TEST_F(RendererTest, ShapesFollowTransformModulateAndClip) {
    SurfaceTarget target(540, 960);
    engine::Renderer r(target.renderer(), fonts, textures);
    r.begin_frame();
    // Moves the origin to output (100, 100), so the 100-pixel square covers output 100 to 150. The
    // samples at 101, 149 and 151 pin both its place and its size.
    r.set_transform(Transform2D::make({200, 200}, 0, {1, 1}));
    r.draw_rect({0, 0, 100, 100}, RED_COLOR);
    EXPECT_EQ(target.rgb(101, 101), RED);
    EXPECT_EQ(target.rgb(149, 149), RED);
    EXPECT_EQ(target.rgb(151, 151), BACKGROUND);

    // The second rect covers output x 200 to 250 and y 100 to 150, an area not drawn on so far.
    // The sample at (220, 120) thus shows the tint's effect alone.
    r.set_modulate({1, 1, 1, 0});  // fully transparent: draws nothing
    r.draw_rect({200, 0, 100, 100}, RED_COLOR);
    EXPECT_EQ(target.rgb(220, 120), BACKGROUND);
    r.set_modulate({0, 1, 1, 1});  // red × cyan = black
    r.draw_rect({200, 0, 100, 100}, RED_COLOR);
    EXPECT_EQ(target.rgb(220, 120), 0u);
    // The default colour is the neutral tint; without this reset the cyan would turn the red rects
    // below black.
    r.set_modulate({});

    r.set_transform({});
    r.push_clip({0, 600, 100, 100});
    // The two clips share canvas x 50 to 100 and y 600 to 700, which is output 25 to 50 by 300 to
    // 350. Pixel (20, 320) is cut off by this clip alone and (30, 360) by the outer one alone, so
    // both must be in force.
    r.push_clip({50, 0, 1000, 1000});  // nested: the intersection holds
    r.draw_rect({0, 500, 400, 400}, RED_COLOR);
    EXPECT_EQ(target.rgb(30, 320), RED);
    EXPECT_EQ(target.rgb(20, 320), BACKGROUND);
    EXPECT_EQ(target.rgb(30, 360), BACKGROUND);
    r.pop_clip();
    r.pop_clip();
    // Output (2, 502) lies outside both clips and below the large rect, which ended at output y =
    // 450. It can turn red only if each pop has removed its clip.
    r.draw_rect({0, 1000, 10, 10}, RED_COLOR);
    EXPECT_EQ(target.rgb(2, 502), RED);
}

TEST_F(RendererTest, RotatedRectsCirclesAndRings) {
    SurfaceTarget target(540, 960);
    engine::Renderer r(target.renderer(), fonts, textures);
    r.begin_frame();
    // A square turned 45° about its centre at canvas (200, 200): the centre is covered, its old corner is not.
    r.set_transform(Transform2D::make({200, 200}, std::numbers::pi / 4, {1, 1}));
    r.draw_rect({-50, -50, 100, 100}, RED_COLOR);
    EXPECT_EQ(target.rgb(100, 100), RED);
    // Turned by 45°, the square reaches 35.4 output pixels from its centre along the axes, and a
    // point is inside while |dx| + |dy| stays below that. Here the sum is 23 + 23 = 46, although
    // the unturned square, starting at 75, would cover this pixel.
    EXPECT_EQ(target.rgb(77, 77), BACKGROUND);

    r.set_transform({});
    r.draw_circle({600, 200}, 60, RED_COLOR);
    EXPECT_EQ(target.rgb(300, 100), RED);
    // The radius is 30 output pixels, and this point is about 39.6 away from the centre along the
    // diagonal. A plain square of the same size would have covered it.
    EXPECT_EQ(target.rgb(300 + 28, 100 + 28), BACKGROUND);  // the bounding box's corner

    // With filling off, the stroke of 8 canvas pixels is 4 output pixels wide. The centre must
    // stay background while the point at the radius, 30 output pixels to the right, is red.
    r.draw_circle({600, 600}, 60, RED_COLOR, false, 8);  // a ring
    EXPECT_EQ(target.rgb(300, 300), BACKGROUND);
    EXPECT_EQ(target.rgb(300 + 30, 300), RED);

    r.draw_rounded_rect({0, 1200, 400, 200}, 100, RED_COLOR);
    EXPECT_EQ(target.rgb(100, 650), RED);
    // The corner's radius is 50 output pixels around (50, 650), and this pixel is nearly 69 away
    // from that point, so it falls outside the arc though inside the rect.
    EXPECT_EQ(target.rgb(1, 601), BACKGROUND);  // cut away by the corner
}

TEST_F(RendererTest, MissingPictureDrawsThePlaceholderAndWarnsOnce) {
    SurfaceTarget target(540, 960);
    engine::Renderer r(target.renderer(), fonts, textures);
    scene_test::LogCapture log;
    r.begin_frame();
    r.draw_texture("Assets/Nothing.png", {0, 0, 256, 256});
    // The second draw of the same path must show the placeholder again without adding a log line.
    // Its left edge is at output x = 200, so (204, 4) samples the same spot of the placeholder as
    // (4, 4) does in the first.
    r.draw_texture("Assets/Nothing.png", {400, 0, 256, 256});
    EXPECT_EQ(target.rgb(4, 4), 0xFF00FFu);
    EXPECT_EQ(target.rgb(204, 4), 0xFF00FFu);
    EXPECT_EQ(log.line_count(), 1) << log.text();
    EXPECT_NE(log.text().find("Assets/Nothing.png"), std::string::npos);
}

TEST_F(RendererTest, SvgPicturesAreRasterisedForTheirDrawnSizeAndFlip) {
    // Left half red, right half blue.
    write_file(dir / "Assets/Half.svg",
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32" viewBox="0 0 64 32">)"
               R"(<rect x="0" y="0" width="32" height="32" fill="#FF0000"/>)"
               R"(<rect x="32" y="0" width="32" height="32" fill="#0000FF"/></svg>)");
    SurfaceTarget target(540, 960);
    engine::Renderer r(target.renderer(), fonts, textures);
    r.begin_frame();
    // Only Half.svg exists, yet the picture is asked for under its .png path. The size reported is
    // the SVG's own, independent of the size it is drawn at later.
    EXPECT_EQ(r.texture_size("Assets/Half.png"), (engine::Vec2{64, 32}));
    r.draw_texture("Assets/Half.png", {0, 0, 256, 128});
    // The picture covers output 128 × 64 with its halves meeting at x = 64, so x = 10 and x = 118
    // each lie well inside one colour. The flipped copy below swaps the two expected values.
    EXPECT_EQ(target.rgb(10, 30), RED);
    EXPECT_EQ(target.rgb(118, 30), 0x0000FFu);
    engine::TextureDraw flipped;
    flipped.flip_h = true;
    r.draw_texture("Assets/Half.png", {0, 400, 256, 128}, Color{}, flipped);
    EXPECT_EQ(target.rgb(10, 230), 0x0000FFu);
    EXPECT_EQ(target.rgb(118, 230), RED);
    // Drawn at 128 × 64 output pixels: the raster is made for that size (within one size step).
    const engine::Picture* p = textures.get("Assets/Half.png", 2);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->width, 128);
}

TEST_F(RendererTest, AFlashWhitensThePictureOnlyWhereItIsOpaque) {
    // A red square in the left half of a transparent picture.
    write_file(dir / "Assets/Dot.svg",
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32" viewBox="0 0 64 32">)"
               R"(<rect x="0" y="0" width="32" height="32" fill="#FF0000"/></svg>)");
    SurfaceTarget target(540, 960);
    engine::Renderer r(target.renderer(), fonts, textures);
    struct Case {
        double flash;
        Uint32 inside;
    };
    // Flash 0 must leave the picture's colour alone and flash 1 must replace it with white. The
    // sample at x = 118 falls in the transparent half and has to show the background both times.
    for (const Case c : {Case{0, RED}, Case{1, 0xFFFFFF}}) {
        r.begin_frame();
        engine::TextureDraw options;
        options.flash = c.flash;
        r.draw_texture("Assets/Dot.png", {0, 0, 256, 128}, Color{}, options);
        EXPECT_EQ(target.rgb(10, 30), c.inside) << c.flash;
        EXPECT_EQ(target.rgb(118, 30), BACKGROUND) << "the transparent part stays transparent";
    }
    // Half a flash lands half-way between the picture and white.
    r.begin_frame();
    engine::TextureDraw half;
    half.flash = 0.5;
    r.draw_texture("Assets/Dot.png", {0, 0, 256, 128}, Color{}, half);
    // Red already has its red channel at full, so only green and blue show the flash. Green goes
    // from 0 towards 255 and half-way is 127.5; the tolerance of 3 leaves room for rounding in the
    // blend.
    const Uint32 green = (target.rgb(10, 30) >> 8) & 0xFF;
    EXPECT_NEAR(static_cast<int>(green), 128, 3);
}

TEST_F(RendererTest, TextLandsInsideItsBox) {
    SurfaceTarget target(540, 960);
    engine::Renderer r(target.renderer(), fonts, textures);
    r.begin_frame();
    engine::TextStyle style;
    style.size = 72;
    style.color = RED_COLOR;
    const engine::Vec2 size = r.measure_text("飞升之路", style);
    // Four glyphs at size 72 should measure more than 60 canvas pixels each, so a line of much
    // narrower fallback glyphs would fail here.
    EXPECT_GT(size.x, 4 * 60);
    // The box has no width or height and serves as a top-left anchor: the text still appears,
    // starting at output (50, 50).
    r.draw_text("飞升之路", style, {100, 100, 0, 0});
    int inside = 0;
    // measure_text answers in canvas pixels, so its size is halved to scan the output. Each pixel
    // differing from the background adds one to the count.
    for (int y = 50; y < 50 + static_cast<int>(size.y / 2); ++y)
        for (int x = 50; x < 50 + static_cast<int>(size.x / 2); ++x) inside += target.rgb(x, y) != BACKGROUND;
    EXPECT_GT(inside, 200);
    for (int x = 0; x < 540; ++x) EXPECT_EQ(target.rgb(x, 48), BACKGROUND) << x;  // above the box
    // The same label again is a cache hit.
    r.draw_text("飞升之路", style, {100, 100, 0, 0});
    // Two draws of the same text and style give one miss and one hit; measuring beforehand counts
    // towards neither.
    EXPECT_EQ(r.text_cache().misses(), 1u);
    EXPECT_EQ(r.text_cache().hits(), 1u);
}

TEST_F(RendererTest, ScreenshotOfAHeadlessWindowIsAPng) {
    auto window = engine::Window::open({.title = "test", .width = 540, .height = 960, .hidden = true});
    ASSERT_NE(window, nullptr);
    engine::Renderer r(window->sdl_renderer(), fonts, textures);
    engine::SceneTree tree;
    // The tree takes ownership of the sprite; the raw pointer returned here is good for as long as
    // the tree keeps the node.
    auto* sprite = tree.get_root()->add_child(std::make_unique<engine::Sprite2D>("Missing"));
    sprite->set_texture("Assets/Missing.png");
    sprite->set_centered(false);
    // The placeholder's natural size is 64 × 64, so a scale of 4 makes it 256 canvas pixels, or
    // 128 in the shot. Uncentred, its corner is at the canvas origin.
    sprite->set_scale({4, 4});
    const auto file = dir / "shots/first.png";
    // Nothing has created the shots folder, so screenshot has to make it.
    ASSERT_TRUE(r.screenshot(tree, file));
    SDL_Surface* shot = IMG_Load(file.string().c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 540);
    EXPECT_EQ(shot->h, 960);
    // The loaded PNG may come in another pixel layout. Converting to ARGB8888 makes each pixel one
    // Uint32, so index 2 is the third pixel of the first row and the mask removes its alpha.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
    const Uint32 corner = static_cast<const Uint32*>(rgb->pixels)[2] & 0xFFFFFF;
    EXPECT_EQ(corner, 0xFF00FFu);  // the placeholder, 256 canvas pixels wide at the top-left
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(shot);
}

// The static run is kept as a picture: shown again without painting while it only slides, painted anew when a
// piece changes or the view slid past the picture's margin, and where it lands is where direct drawing puts it.
TEST_F(RendererTest, AStaticRunIsKeptWhileItOnlySlides) {
    SurfaceTarget target(540, 960);
    engine::Renderer r(target.renderer(), fonts, textures);
    int paints = 0;
    // A red square of 100 canvas pixels (50 output pixels) at the piece's origin, and its soft-edged turned twin.
    const auto paint = [&](std::size_t) {
        ++paints;
        r.draw_rect({0, 0, 100, 100}, RED_COLOR);
        const Transform2D at = r.get_transform();
        r.set_transform(at * Transform2D::make({300, 300}, 0.3, {1, 1}));
        r.draw_rect({0, 0, 100, 100}, Color{0, 1, 0, 1});
        r.set_transform(at);
    };
    const auto frame = [&](engine::Vec2 at, std::uint64_t version) {
        // The counter's address serves as the piece's identity and stays the same from frame to
        // frame, so only the version and position can call for a new paint.
        const engine::StaticPiece piece{&paints, version, Transform2D::make(at, 0, {1, 1}), Color{}};
        r.begin_frame();
        r.draw_static({&piece, 1}, paint);
    };
    struct Step {
        const char* what;
        engine::Vec2 at;  // canvas position of the piece
        std::uint64_t version;
        int paints_after;
    };
    const Step steps[] = {
        {"first frame: painted", {200, 200}, 1, 1},
        {"the same again: shown as kept", {200, 200}, 1, 1},
        {"slid 40 canvas pixels: shown shifted", {240, 160}, 1, 1},
        {"a new version: painted", {240, 160}, 2, 2},
        {"slid past the margin: painted", {1240, 160}, 2, 3},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        frame(s.at, s.version);
        EXPECT_EQ(paints, s.paints_after);
        const int x = static_cast<int>(s.at.x / 2), y = static_cast<int>(s.at.y / 2);
        // The last step puts the piece at output x = 620, right of the 540-pixel surface. Its
        // pixels cannot be read there, so only the paint count is checked.
        if (x + 51 < 540) {
            EXPECT_EQ(target.rgb(x + 1, y + 1), RED);
            EXPECT_EQ(target.rgb(x + 49, y + 49), RED);
            EXPECT_EQ(target.rgb(x + 51, y + 25), BACKGROUND);
            EXPECT_EQ(target.rgb(x - 1, y + 25), BACKGROUND);
        }
    }
    // Shown as kept, the run's pixels are those drawn straight onto the screen.
    frame({240, 160}, 3);
    frame({260, 180}, 3);
    std::vector<Uint32> kept;
    for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 540; ++x) kept.push_back(target.rgb(x, y));
    r.begin_frame();
    const engine::StaticPiece direct{&paints, 3, Transform2D::make({260, 180}, 0, {1, 1}), Color{}};
    // The qualified call bypasses the renderer's override and runs the base class's version, which
    // paints straight to the screen. That gives the reference image for the kept one.
    r.Canvas::draw_static({&direct, 1}, paint);
    int differing = 0;
    for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 540; ++x) differing += target.rgb(x, y) != kept[static_cast<std::size_t>(y * 540 + x)];
    EXPECT_EQ(differing, 0);
}

// The background is painted when a frame first draws, not when it begins; whatever the frame draws, none of the
// last frame may show through.
TEST_F(RendererTest, EveryFrameStartsFromTheBackground) {
    SurfaceTarget target(540, 960);
    engine::Renderer r(target.renderer(), fonts, textures);
    const auto ground = [&](std::size_t) { r.draw_rect({0, 0, 100, 100}, RED_COLOR); };
    // The last two cases share this piece and its version, so the fourth paints the run and the
    // fifth finds it kept. Changing their order would change what they test.
    const engine::StaticPiece piece{&target, 1, Transform2D::make({200, 200}, 0, {1, 1}), Color{}};
    struct Case {
        const char* what;
        std::function<void()> draw;
    };
    const Case cases[] = {
        {"nothing drawn, presented", [&] { r.present(); }},
        {"a translucent shape",
         [&] {
             r.draw_rect({0, 0, 100, 100}, Color{0, 1, 0, 0.5});
         }},
        {"a picture",
         [&] {
             r.draw_texture("Assets/none.png", {0, 0, 100, 100});
         }},
        {"a static run, drawn anew",
         [&] {
             r.draw_static({&piece, 1}, ground);
         }},
        {"the static run as kept",
         [&] {
             r.draw_static({&piece, 1}, ground);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The last frame left red everywhere.
        r.begin_frame();
        // Covers the whole canvas, so a pixel of this frame that survives the next begin_frame
        // shows up as red.
        r.draw_rect({0, 0, engine::CANVAS_WIDTH, engine::CANVAS_HEIGHT}, RED_COLOR);
        r.begin_frame();
        c.draw();
        // The shapes in the cases end at output 150 at the furthest, so neither sample is ever
        // drawn on. The second one is the very last pixel of the surface.
        EXPECT_EQ(target.rgb(300, 700), BACKGROUND);
        EXPECT_EQ(target.rgb(539, 959), BACKGROUND);
    }
}

// Turned and mirrored pictures go through the renderer's rotated copy: the picture's left half (red) must land
// where the transform sends it, with flips and mirroring applied once each.
TEST_F(RendererTest, TurnedPicturesLandWhereTheTransformSendsThem) {
    write_file(dir / "Assets/Half.svg",
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32" viewBox="0 0 64 32">)"
               R"(<rect x="0" y="0" width="32" height="32" fill="#FF0000"/>)"
               R"(<rect x="32" y="0" width="32" height="32" fill="#0000FF"/></svg>)");
    SurfaceTarget target(540, 960);
    engine::Renderer r(target.renderer(), fonts, textures);
    constexpr Uint32 BLUE = 0x0000FF;
    struct Case {
        const char* what;
        double rotation;
        engine::Vec2 scale;
        bool flip_h;
        Uint32 above;  // 30 output pixels above the centre
        Uint32 below;
    };
    // With y pointing down, a positive quarter turn sends the left side (-1, 0) to (0, -1), which
    // is up. A scale of -1 in x swaps left and right before the turn and so swaps the result; one
    // in y leaves the halves where they were.
    const double quarter = std::numbers::pi / 2;
    const Case cases[] = {
        {"a quarter turn: the left half goes up", quarter, {1, 1}, false, RED, BLUE},
        {"a quarter turn, flipped", quarter, {1, 1}, true, BLUE, RED},
        {"a quarter the other way", -quarter, {1, 1}, false, BLUE, RED},
        {"turned and mirrored by a negative scale", quarter, {-1, 1}, false, BLUE, RED},
        {"mirrored the other way: the halves stay", quarter, {1, -1}, false, RED, BLUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        r.begin_frame();
        r.set_transform(Transform2D::make({500, 500}, c.rotation, c.scale));
        engine::TextureDraw options;
        options.flip_h = c.flip_h;
        // The rect is centred on the origin, so the picture turns about output (250, 250). Upright
        // it covers 32 pixels to each side and 64 up and down: 30 above and below hit the halves,
        // and 40 to the side misses, though an unturned picture would reach it.
        r.draw_texture("Assets/Half.png", {-128, -64, 256, 128}, Color{}, options);
        EXPECT_EQ(target.rgb(250, 250 - 30), c.above);
        EXPECT_EQ(target.rgb(250, 250 + 30), c.below);
        EXPECT_EQ(target.rgb(250 - 40, 250), BACKGROUND) << "turned, the picture is 64 output pixels wide";
        EXPECT_EQ(target.rgb(250 + 40, 250), BACKGROUND);
    }
}
