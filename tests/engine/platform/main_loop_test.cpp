#include "engine/platform/main_loop.h"

#include <gtest/gtest.h>

#include "engine/input/input_event.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/node2d.h"
#include "engine/scene/scene_tree.h"
#include "engine/text/fonts.h"
#include "support/temp_dir.h"

namespace {

// Counts its draws and keeps the pointer presses that reach it.
class Probe : public engine::Node2D {
public:
    void draw(engine::Canvas& canvas) override {
        ++draws;
        canvas.draw_rect({0, 0, 10, 10}, {});
    }
    void unhandled_input(engine::InputEvent& event) override {
        if (event.kind == engine::InputKind::MOUSE_BUTTON && event.pressed) presses.push_back(event.position);
    }
    int draws = 0;
    std::vector<engine::Vec2> presses;
};

}  // namespace

TEST(MainLoop, WindowedTurnsPumpInputAdvanceAndDraw) {
    auto window = engine::Window::open({.title = "test", .width = 540, .height = 960, .hidden = true});
    ASSERT_NE(window, nullptr);
    test_support::TempDir dir;
    engine::Fonts fonts;
    engine::TextureCache textures(dir.path());
    engine::Renderer renderer(window->sdl_renderer(), fonts, textures);
    engine::SceneTree tree;
    auto* probe = tree.get_root()->add_child(std::make_unique<Probe>());

    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 270;  // the middle of the 540 × 960 window
    press.button.y = 480;
    press.button.windowID = SDL_GetWindowID(window->sdl_window());
    ASSERT_EQ(SDL_PushEvent(&press), 1);

    engine::LoopOptions options;
    options.frames = 3;
    options.renderer = &renderer;
    engine::run_windowed(tree, *window, options);
    EXPECT_EQ(tree.frame_count(), 3);
    EXPECT_EQ(probe->draws, 3);
    ASSERT_EQ(probe->presses.size(), 1u);
    EXPECT_EQ(probe->presses[0], (engine::Vec2{540, 960}));  // the middle of the canvas
}
