// Kept runs: a panel's drawing recorded, compared with the last frame's and shown from a picture while it stays
// the same. The picture must look like the panel drawn straight onto the screen, whatever lies under it, and a
// change must show in the very frame it happens.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/canvas_layer.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_tree.h"
#include "engine/text/fonts.h"
#include "render_test_util.h"
#include "support/temp_dir.h"

using engine::Color;
using engine::Rect2;
using engine::Vec2;
using render_test::SurfaceTarget;

// Outside an anonymous namespace: the unity build compiles this file with its neighbours.

// Stripes of colour over the whole canvas that move every frame: what the field does under the interface.
class KeptRunsField : public engine::Node2D {
public:
    void draw(engine::Canvas& canvas) override {
        for (int i = 0; i < 12; ++i) {
            const double x = std::fmod(shift + i * 90.0, 1080.0);
            canvas.draw_rect({x, 0, 90, 1920}, Color{i % 3 / 2.0, i % 4 / 3.0, i % 5 / 4.0, 1});
        }
    }
    double shift = 0;
};

// A panel drawing every kind of shape a HUD does: translucent fills with borders, soft circles, an outlined
// text wider than its box, a tinted picture (the missing-picture checker) and a clipped part.
class KeptRunsPanel : public engine::Node2D, public engine::KeepsDrawing {
public:
    bool keeps_drawing() const override { return keeps; }
    void draw(engine::Canvas& canvas) override {
        canvas.draw_rounded_rect({0, 0, 600, 300}, 24, Color{0.1, 0.2, 0.4, 0.7}, Color{1, 0.8, 0.3, 0.9}, 6);
        canvas.draw_rect({40, 40, 200, 60}, Color{0.9, 0.1, 0.1, 1});
        canvas.draw_rect({260, 40, 120, 60}, Color{0, 1, 0, 0.4}, false, 5);
        canvas.draw_circle({480, 80}, 50, Color{1, 1, 1, 0.5});
        canvas.draw_line({40, 140}, {560, 180}, Color{0, 0.9, 1, 0.8}, 4);
        canvas.draw_texture("Assets/None.png", {420, 150, 120, 120}, Color{1, 1, 1, 0.6});
        engine::TextStyle style;
        style.size = 44;
        style.effect = engine::TextEffect::OUTLINE;
        style.effect_size = 3;
        style.align = engine::TextAlign::CENTER;
        canvas.draw_text(text, style, {100, 200, 80, 50});
        canvas.push_clip({0, 240, 300, 40});
        canvas.draw_rounded_rect({-20, 230, 400, 100}, 30, Color{1, 0.5, 0, 0.5});
        canvas.pop_clip();
    }
    bool keeps = true;
    std::string text = "飞升之路 123";
};

struct KeptRunsTest : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(fonts.ok()) << "the game's fonts are missing";
        field = tree.get_root()->add_child(std::make_unique<KeptRunsField>());
        auto* layer = tree.get_root()->add_child(std::make_unique<engine::CanvasLayer>("Hud"));
        panel = layer->add_child(std::make_unique<KeptRunsPanel>());
        panel->set_position({200, 500});
    }

    // One frame drawn by the keeping renderer and, with keeping off, by the direct one; the largest difference
    // of a channel between the two screens.
    int frame() {
        kept.draw_frame(tree);
        panel->keeps = false;
        direct.draw_frame(tree);
        panel->keeps = true;
        return render_test::largest_difference(kept_target.pixels(), direct_target.pixels());
    }

    test_support::TempDir dir;
    engine::Fonts fonts;
    // A cache of pictures serves one renderer at a time: one each.
    engine::TextureCache kept_textures{dir.path()};
    engine::TextureCache direct_textures{dir.path()};
    SurfaceTarget kept_target{540, 960};
    SurfaceTarget direct_target{540, 960};
    engine::Renderer kept{kept_target.renderer(), fonts, kept_textures};
    engine::Renderer direct{direct_target.renderer(), fonts, direct_textures};
    engine::SceneTree tree;
    KeptRunsField* field = nullptr;
    KeptRunsPanel* panel = nullptr;
};

TEST_F(KeptRunsTest, AKeptPanelLooksAsDrawnDirectlyAndChangesShowAtOnce) {
    // Blending onto a clear picture and dividing the cover back out rounds a colour by a step or two.
    constexpr int LOOKS_THE_SAME = 3;
    struct Step {
        const char* what;
        std::string text;
        bool draws_text;  // false: shown from the picture, nothing of the panel drawn
    };
    const Step steps[] = {
        {"first frame: drawn", "飞升之路 123", true},
        {"the same once: still drawn", "飞升之路 123", true},
        {"the same twice: its picture made", "飞升之路 123", true},
        {"pictured over a moved field", "飞升之路 123", false},
        {"pictured again", "飞升之路 123", false},
        {"its text changed: drawn at once", "飞升之路 124", true},
        {"changed again", "飞升之路 125", true},
        {"settled", "飞升之路 125", true},
        {"its picture made anew", "飞升之路 125", true},
        {"pictured", "飞升之路 125", false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        field->shift += 37;
        panel->text = s.text;
        const std::uint64_t texts_before = kept.text_cache().hits() + kept.text_cache().misses();
        EXPECT_LE(frame(), LOOKS_THE_SAME);
        const bool drew_text = kept.text_cache().hits() + kept.text_cache().misses() > texts_before;
        EXPECT_EQ(drew_text, s.draws_text);
    }
}

TEST_F(KeptRunsTest, AHiddenPanelLeavesNothingBehindAndComesBackAsItWas) {
    for (int i = 0; i < 4; ++i) frame();  // pictured by now
    panel->hide();
    EXPECT_EQ(frame(), 0);
    panel->show();
    EXPECT_LE(frame(), 3);
    panel->set_position({260, 700});  // moved: drawn where it is now
    EXPECT_LE(frame(), 3);
    EXPECT_LE(frame(), 3);
    EXPECT_LE(frame(), 3);
}

// What a run can touch holds everything it draws, within its clips.
TEST(DrawList, ReachCoversWhatIsDrawnWithinTheClips) {
    render_test::RecordingCanvas metrics;  // a text of n bytes measures n × size / 2 wide, size tall
    engine::TextStyle centred;
    centred.size = 20;
    centred.effect_size = 0;
    centred.align = engine::TextAlign::CENTER;
    struct Case {
        const char* what;
        std::function<void(engine::Canvas&)> draw;
        Rect2 must_cover;
        Rect2 must_stay_in;
    };
    const Case cases[] = {
        {"a rectangle where its transform puts it",
         [](engine::Canvas& c) {
             c.set_transform(engine::Transform2D::make({100, 50}, 0, {2, 2}));
             c.draw_rect({0, 0, 10, 10}, Color{});
         },
         {100, 50, 20, 20},
         {90, 40, 40, 40}},
        {"an outline's half width outside",
         [](engine::Canvas& c) {
             c.draw_rect({100, 100, 50, 50}, Color{}, false, 10);
         },
         {95, 95, 60, 60},
         {85, 85, 80, 80}},
        {"a circle's ring",
         [](engine::Canvas& c) {
             c.draw_circle({200, 200}, 30, Color{}, false, 8);
         },
         {166, 166, 68, 68},
         {150, 150, 100, 100}},
        {"centred text wider than its box on both sides",
         [&](engine::Canvas& c) {
             c.draw_text("abcdefghij", centred, {100, 100, 40, 20});
         },
         {70, 100, 100, 20},
         {50, 80, 140, 60}},
        {"a flipped picture (negative width)",
         [](engine::Canvas& c) {
             c.draw_texture("p.png", {300, 0, -100, 50});
         },
         {200, 0, 100, 50},
         {190, -10, 120, 70}},
        {"cut to its clip",
         [](engine::Canvas& c) {
             c.push_clip({0, 0, 100, 100});
             c.draw_rect({50, 50, 500, 500}, Color{});
             c.pop_clip();
             c.draw_rect({600, 600, 10, 10}, Color{});
         },
         {50, 50, 50, 50},
         {0, 0, 620, 620}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::DrawList list(metrics);
        c.draw(list);
        const Rect2 reach = list.reach(metrics);
        EXPECT_EQ(reach.intersection(c.must_cover), c.must_cover) << reach.x << " " << reach.y << " " << reach.w;
        EXPECT_EQ(reach.intersection(c.must_stay_in), reach) << reach.x << " " << reach.y << " " << reach.w;
    }
    engine::DrawList clipped_away(metrics);
    clipped_away.push_clip({0, 0, 10, 10});
    clipped_away.draw_rect({500, 500, 10, 10}, Color{});
    EXPECT_FALSE(clipped_away.reach(metrics).has_area());
}

TEST(DrawList, ReplaysWhatWasDrawnAndComparesByIt) {
    render_test::RecordingCanvas straight, replayed, metrics;
    auto draw = [](engine::Canvas& c, const std::string& text) {
        c.set_transform(engine::Transform2D::make({5, 6}, 0.5, {1, 2}));
        c.set_modulate({1, 0.5, 1, 1});
        c.draw_rounded_rect({0, 0, 10, 10}, 3, Color{1, 0, 0, 1});
        c.push_clip({0, 0, 4, 4});
        c.draw_texture("a.png", {1, 2, 3, 4}, Color{}, {.source = Rect2{0, 0, 1, 1}, .flip_h = true});
        c.pop_clip();
        c.set_modulate({});
        c.draw_text(text, engine::TextStyle{}, {0, 0, 100, 20});
        c.draw_nine_patch("n.png", {0, 0, 30, 30}, {1, 2, 3, 4});
        c.draw_line({0, 0}, {5, 5}, Color{0, 1, 0, 1}, 2);
        c.draw_circle({3, 3}, 2, Color{0, 0, 1, 1});
    };
    draw(straight, "甲");
    engine::DrawList list(metrics), same(metrics), other(metrics);
    draw(list, "甲");
    draw(same, "甲");
    draw(other, "乙");
    list.replay(replayed);
    ASSERT_EQ(replayed.calls.size(), straight.calls.size());
    for (std::size_t i = 0; i < straight.calls.size(); ++i) {
        SCOPED_TRACE(straight.calls[i].what);
        EXPECT_EQ(replayed.calls[i].what, straight.calls[i].what);
        EXPECT_EQ(replayed.calls[i].transform, straight.calls[i].transform);
        EXPECT_EQ(replayed.calls[i].modulate, straight.calls[i].modulate);
        EXPECT_EQ(replayed.calls[i].rect, straight.calls[i].rect);
        EXPECT_EQ(replayed.calls[i].path, straight.calls[i].path);
        EXPECT_EQ(replayed.calls[i].options, straight.calls[i].options);
    }
    EXPECT_TRUE(list == same);
    EXPECT_FALSE(list == other);
}
