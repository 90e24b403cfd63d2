/*
 * Checks the cooldown veil through the calls it makes on a recording canvas, so no pixels are
 * compared. One helper sets up a sweep for a given share of time left and returns its calls, and
 * the others pick out one kind of call in drawing order and compare rectangles. The expected
 * quarters are therefore listed in the order they are drawn.
 */
#include "game/ui/hud/cooldown_sweep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/ui_test_util.h"

namespace {

// The using declaration makes the draw method public here, so a test can call it without a scene.
struct OpenSweep : game::CooldownSweep {
    using CooldownSweep::draw_control;
};

// What a 100 × 100 sweep draws with `left` of its cooldown to go.
std::vector<ui_test::RecordingCanvas::Call> drawn(double left) {
    OpenSweep sweep;
    sweep.set_size({100, 100});
    sweep.set_max(10);
    // `left` is a share of the maximum: 0.6 becomes a value of 6 out of 10.
    sweep.set_value(left * 10);
    ui_test::RecordingCanvas canvas;
    sweep.draw_control(canvas);
    return canvas.calls;
}

std::vector<engine::Rect2> of_kind(const std::vector<ui_test::RecordingCanvas::Call>& calls, const std::string& kind) {
    std::vector<engine::Rect2> out;
    for (const auto& call : calls)
        if (call.kind == kind) out.push_back(call.rect);
    return out;
}

bool same(const engine::Rect2& a, const engine::Rect2& b) {
    return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9 && std::abs(a.w - b.w) < 1e-9 &&
           std::abs(a.h - b.h) < 1e-9;
}

TEST(CooldownSweep, ReadyDrawsNothing) { EXPECT_TRUE(drawn(0).empty()); }

TEST(CooldownSweep, TheVeilCoversTheQuartersTheSweepHasNotReachedClockwiseFromTwelve) {
    const engine::Rect2 top_right{50, 0, 50, 50}, bottom_right{50, 50, 50, 50}, bottom_left{0, 50, 50, 50},
        top_left{0, 0, 50, 50};
    struct Case {
        double left;
        std::vector<engine::Rect2> whole;  // quarters veiled entirely
        std::vector<engine::Rect2> part;   // the quarter the hand is in, veiled behind a clip
        engine::Vec2 hand;                 // where the hand points from the centre
    };
    // With 0.6 left, 0.4 of the turn is done, which is 144 degrees clockwise from twelve. The hand
    // points to (sin 144°, -cos 144°), about (0.59, 0.81), inside the bottom right quarter, so
    // that quarter is veiled in part and the two on the left entirely.
    for (const Case& c :
         {Case{1.0, {top_right, bottom_right, bottom_left, top_left}, {}, {0, -1}},
          Case{0.5, {bottom_left, top_left}, {}, {0, 1}}, Case{0.75, {bottom_right, bottom_left, top_left}, {}, {1, 0}},
          Case{0.6, {bottom_left, top_left}, {bottom_right}, {0.59, 0.81}},
          Case{0.1, {}, {top_left}, {-0.59, -0.81}}}) {
        SCOPED_TRACE(c.left);
        const auto calls = drawn(c.left);
        const auto rects = of_kind(calls, "rect");
        ASSERT_EQ(rects.size(), c.whole.size());
        for (std::size_t i = 0; i < rects.size(); ++i) EXPECT_TRUE(same(rects[i], c.whole[i])) << i;
        const auto clips = of_kind(calls, "clip");
        ASSERT_EQ(clips.size(), c.part.size() + 1);  // and the hand's clip to the whole icon
        for (std::size_t i = 0; i < c.part.size(); ++i) EXPECT_TRUE(same(clips[i], c.part[i]));
        EXPECT_TRUE(same(clips.back(), {0, 0, 100, 100}));
        EXPECT_EQ(of_kind(calls, "unclip").size(), clips.size());
        const auto lines = of_kind(calls, "line");
        // A partly veiled quarter adds one line of its own, and the hand is drawn last.
        ASSERT_EQ(lines.size(), c.part.size() + 1);
        const engine::Rect2 hand = lines.back();  // from the centre, its extent as the size
        EXPECT_DOUBLE_EQ(hand.x, 50);
        EXPECT_DOUBLE_EQ(hand.y, 50);
        // Dividing by the length leaves only the direction, so the hand's reach is not fixed here.
        const double length = std::hypot(hand.w, hand.h);
        EXPECT_NEAR(hand.w / length, c.hand.x, 0.01);
        EXPECT_NEAR(hand.h / length, c.hand.y, 0.01);
    }
}

}  // namespace
