/*
 * Opens the SDL window with its renderer, turns SDL events into scene tree input and answers
 * questions about the display. Window::open builds a half-filled Window step by step, so every
 * early return lets the destructor release whatever exists by then. Afterwards the owner pumps
 * events each round; the close flag set there stays set. Letterbox, view and refresh queries ask
 * SDL afresh, so they follow resizes and moves between displays.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/input/input_event.h"
#include "engine/platform/input_translate.h"
#include "engine/render/view.h"
#include "engine/scene/scene_tree.h"

namespace engine {

std::unique_ptr<Window> Window::open(const WindowConfig& config) {
    std::unique_ptr<Window> w(new Window());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log_error("无法启动视频: {}", SDL_GetError());
        return nullptr;
    }
    // Set only after a successful start, so the destructor never quits subsystems that were not
    // started.
    w->sdl_started_ = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.hidden) flags |= SDL_WINDOW_HIDDEN;
    w->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                                  config.height, flags);
    if (!w->window_) {
        log_error("无法打开窗口: {}", SDL_GetError());
        return nullptr;
    }
    // Off screen (tests, headless screenshots) the software renderer draws straight into the window's memory;
    // accelerating that framebuffer would load the GL stack for nothing.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool offscreen = driver && SDL_strcmp(driver, "offscreen") == 0;
    w->offscreen_ = offscreen;
    if (offscreen) {
        // The hint must be in place before the software renderer below is created, because SDL
        // reads it when it sets up the window's framebuffer.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    } else {
        w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    }
    // Reached with a null renderer in two cases: off screen, where none was tried, and when the
    // accelerated one failed.
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
        log_error("无法创建渲染器: {}", SDL_GetError());
        return nullptr;
    }
    return w;
}

Window::~Window() {
    // Renderer before window, since it draws into that window. The closing SDL_Quit shuts down all
    // of SDL, so anything else that uses SDL has to be gone before this object.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdl_started_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    SDL_Quit();
}

bool Window::pump_events(SceneTree* tree) {
    // Window points → output pixels, measured once per pump (the window may have been resized).
    int points_w = 0, points_h = 0, pixels_w = 0, pixels_h = 0;
    SDL_GetWindowSize(window_, &points_w, &points_h);
    SDL_GetRendererOutputSize(renderer_, &pixels_w, &pixels_h);
    // On a high-density display 540 points may be 1080 pixels, giving a ratio of 2. A zero-sized
    // window falls back to 1 instead of dividing by zero.
    const Vec2 ratio{points_w > 0 ? static_cast<double>(pixels_w) / points_w : 1.0,
                     points_h > 0 ? static_cast<double>(pixels_h) / points_h : 1.0};
    const Letterbox box = fit_canvas(pixels_w, pixels_h);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) close_requested_ = true;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) close_requested_ = true;
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11) {
            // Holding the key sends repeats; acting on them would flip the mode back and forth.
            if (!e.key.repeat) toggle_fullscreen();
            continue;
        }
        if (e.type == SDL_KEYUP && e.key.keysym.sym == SDLK_F11) continue;
        // Without a tree the loop still empties the queue, so closing and F11 keep working.
        if (!tree) continue;
        if (std::optional<InputEvent> input = translate_event(e, box, ratio)) tree->push_input(*input);
    }
    return close_requested_;
}

bool Window::is_fullscreen() const { return SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP; }

void Window::toggle_fullscreen() {
    SDL_SetWindowFullscreen(window_, is_fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

Letterbox Window::letterbox() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return fit_canvas(w, h);
}

WindowView Window::view() const {
    if (offscreen_) return WindowView::FOCUSED;
    const Uint32 flags = SDL_GetWindowFlags(window_);
    // Tested before focus, so a minimized window counts as hidden whatever its focus flag says.
    if (flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) return WindowView::HIDDEN;
    return flags & SDL_WINDOW_INPUT_FOCUS ? WindowView::FOCUSED : WindowView::UNFOCUSED;
}

double Window::refresh_rate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    // A negative index, a failed query or a rate of 0 all end in 60, so callers can divide by the
    // result.
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) return 60;
    return mode.refresh_rate;
}

bool Window::vsync() const {
    // Asks the renderer what it got, as the software fallback is requested without vsync.
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
}

void Window::present(unsigned char r, unsigned char g, unsigned char b) {
    SDL_SetRenderDrawColor(renderer_, r, g, b, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
}

}  // namespace engine
