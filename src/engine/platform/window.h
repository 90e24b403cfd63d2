// The game window: SDL video start-up, a resizable window with an accelerated (else software) renderer,
// and the event pump that reports the close request. Owned by main for the whole run; frees all SDL objects.
#pragma once

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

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

    // Drains pending events; true once the player asked to close the window.
    bool pump_events();
    bool close_requested() const { return close_requested_; }
    void toggle_fullscreen();
    // Clears to the background colour and shows the frame (the screens draw in between later).
    void present(unsigned char r, unsigned char g, unsigned char b);

    SDL_Window* sdl_window() const { return window_; }
    SDL_Renderer* sdl_renderer() const { return renderer_; }

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool close_requested_ = false;
    bool sdl_started_ = false;
};

}  // namespace engine
