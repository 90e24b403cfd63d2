// The game window: SDL video start-up, a resizable window with an accelerated (else software) renderer,
// F11 full screen, and the event pump that hands input to the scene tree (on the logical canvas) and reports
// the close request. Owned by main for the whole run; frees all SDL objects. Drawing is the Renderer's.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/frame_pacer.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SceneTree;
struct Letterbox;

struct WindowConfig {
    std::string title;
    int width = 540;
    int height = 960;
    bool hidden = false;  // headless runs: SDL's offscreen driver, nothing shown
};

class Window {
public:
    // Null (and an error line) when SDL cannot open a window.
    static std::unique_ptr<Window> open(const WindowConfig& config);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Drains pending events, pushing input into the tree (when given); true once the player asked to close
    // the window. F11 switches full screen and goes no further.
    bool pump_events(SceneTree* tree = nullptr);
    bool close_requested() const { return close_requested_; }
    void toggle_fullscreen();
    bool is_fullscreen() const;
    // Where the canvas sits in the window's output now.
    Letterbox letterbox() const;
    // What the player sees of the window now. An off-screen window (tests, screenshots) counts as focused:
    // nobody can hide it, and its runs want every frame.
    WindowView view() const;
    // The display's refresh rate (60 when it does not say) and whether presenting waits for it.
    double refresh_rate() const;
    bool vsync() const;
    // Shows a frame of the empty canvas colour, for loops that draw nothing.
    void present(unsigned char r, unsigned char g, unsigned char b);

    SDL_Window* sdl_window() const { return window_; }
    SDL_Renderer* sdl_renderer() const { return renderer_; }

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool close_requested_ = false;
    bool sdl_started_ = false;
    bool offscreen_ = false;
};

}  // namespace engine
