/*
 * Hands hand-filled SDL events to translate_event and checks the engine event that comes out, or
 * that none does. Positions go from window points to output pixels by the ratio, then through the
 * letterbox of fit_canvas to a 1080 × 1920 canvas.
 */
#include "engine/platform/input_translate.h"

#include <gtest/gtest.h>

#include <cstdio>

using engine::InputKind;
using engine::MouseButton;
using engine::Vec2;

namespace {

SDL_Event button(Uint32 type, Uint8 which, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

struct PointerCase {
    const char* name;
    int output_w, output_h;  // pixels
    Vec2 ratio;              // pixels per window point
    int x, y;                // window points
    Vec2 canvas;
};

class PointerMapping : public ::testing::TestWithParam<PointerCase> {};

// For the high-DPI case, x = 270 points times 2 is pixel 540, and at full size that is canvas 540.
// For the press on a bar, the scale is 960 / 1920 = 0.5, so (115 - 230) / 0.5 = -230: it is passed
// on, not dropped or clamped.
TEST_P(PointerMapping, WindowPointsLandOnTheCanvas) {
    const PointerCase& c = GetParam();
    const auto event = engine::translate_event(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, c.x, c.y),
                                               engine::fit_canvas(c.output_w, c.output_h), c.ratio);
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(event->kind, InputKind::MOUSE_BUTTON);
    EXPECT_EQ(event->button, MouseButton::LEFT);
    EXPECT_TRUE(event->pressed);
    EXPECT_EQ(event->position, c.canvas) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PointerMapping,
    ::testing::Values(PointerCase{"start window", 540, 960, {1, 1}, 270, 480, {540, 960}},
                      PointerCase{"full HD", 1080, 1920, {1, 1}, 10, 20, {10, 20}},
                      PointerCase{"high-DPI", 1080, 1920, {2, 2}, 270, 480, {540, 960}},
                      // 1000 × 960: the canvas is 540 wide, 230 pixels in; a press on the bar is off the canvas.
                      PointerCase{"bars", 1000, 960, {1, 1}, 230, 0, {0, 0}},
                      PointerCase{"on a bar", 1000, 960, {1, 1}, 115, 0, {-230, 0}}));

}  // namespace

TEST(InputTranslate, MotionWheelKeysAndText) {
    // Half the canvas size with no bars, so every window point counts as 2 canvas units, for
    // positions and for relative motion.
    const engine::Letterbox box = engine::fit_canvas(540, 960);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 100;
    e.motion.y = 50;
    e.motion.xrel = 3;
    e.motion.yrel = -2;
    auto motion = engine::translate_event(e, box);
    ASSERT_TRUE(motion);
    EXPECT_EQ(motion->kind, InputKind::MOUSE_MOTION);
    EXPECT_EQ(motion->position, (Vec2{200, 100}));
    EXPECT_EQ(motion->relative, (Vec2{6, -4}));

    // SDL_Event is a union: cleared each time, so that values of the last event are not read as
    // fields of the next.
    e = {};
    e.type = SDL_MOUSEWHEEL;
    // Only the precise amount is set, so the translation has to read this field and not the
    // whole-step `y`.
    e.wheel.preciseY = 1;
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    e.wheel.mouseX = 10;
    e.wheel.mouseY = 10;
    auto wheel = engine::translate_event(e, box);
    ASSERT_TRUE(wheel);
    EXPECT_EQ(wheel->wheel, (Vec2{0, -1}));  // flipped devices report the other way round
    EXPECT_EQ(wheel->position, (Vec2{20, 20}));

    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    // A repeat from a held key still counts as a press, and `echo` lets the receiver tell them
    // apart.
    e.key.repeat = 1;
    auto key = engine::translate_event(e, box);
    ASSERT_TRUE(key);
    EXPECT_TRUE(key->is_key_press("Escape"));
    EXPECT_TRUE(key->echo);

    e = {};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof e.text.text, "%s", "飞升");
    auto text = engine::translate_event(e, box);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->kind, InputKind::TEXT_INPUT);
    EXPECT_EQ(text->text, "飞升");

    EXPECT_FALSE(engine::translate_event(button(SDL_MOUSEBUTTONUP, 9, 0, 0), box));  // an extra mouse button
    e = {};
    e.type = SDL_WINDOWEVENT;
    EXPECT_FALSE(engine::translate_event(e, box));
}

// SDL gives the centre of a gesture as fractions of the window: 0.5 of 1080 is 540, and 0.25 of
// 1920 is 480. Fingers moving apart turn the wheel up.
TEST(InputTranslate, APinchZoomsLikeTheWheelAroundTheFingers) {
    const engine::Letterbox box = engine::fit_canvas(540, 960);
    SDL_Event e{};
    e.type = SDL_MULTIGESTURE;
    e.mgesture.numFingers = 2;
    e.mgesture.x = 0.5f;
    e.mgesture.y = 0.25f;
    e.mgesture.dDist = 0.05f;
    const auto spread = engine::translate_event(e, box);
    ASSERT_TRUE(spread.has_value());
    EXPECT_EQ(spread->kind, engine::InputKind::WHEEL);
    EXPECT_GT(spread->wheel.y, 0);
    EXPECT_NEAR(spread->position.x, 540, 1);
    EXPECT_NEAR(spread->position.y, 480, 1);
    e.mgesture.dDist = -0.05f;
    EXPECT_LT(engine::translate_event(e, box)->wheel.y, 0);
    // One finger is no pinch, even with a distance change still set.
    e.mgesture.numFingers = 1;
    EXPECT_FALSE(engine::translate_event(e, box).has_value());
}
