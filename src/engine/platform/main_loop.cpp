#include "engine/platform/main_loop.h"

#include <SDL.h>

#include <atomic>
#include <csignal>

#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_tree.h"

namespace engine {

namespace {

std::atomic<bool> g_stop_requested{false};

extern "C" void on_stop_signal(int) { g_stop_requested.store(true); }

// SIGINT and SIGTERM end the run through the normal close path, so the game can save first.
class StopSignals {
public:
    StopSignals() {
        g_stop_requested.store(false);
        previous_int_ = std::signal(SIGINT, on_stop_signal);
        previous_term_ = std::signal(SIGTERM, on_stop_signal);
    }
    ~StopSignals() {
        std::signal(SIGINT, previous_int_);
        std::signal(SIGTERM, previous_term_);
    }

private:
    void (*previous_int_)(int);
    void (*previous_term_)(int);
};

void request_close(SceneTree& tree, const LoopOptions& options) {
    if (options.on_close_request) {
        options.on_close_request();
    } else {
        tree.quit(0);
    }
}

// A stall longer than this (a breakpoint, a dragged window) is not caught up.
constexpr double MAX_FRAME_DELTA = 0.25;

}  // namespace

int run_windowed(SceneTree& tree, Window& window, const LoopOptions& options) {
    StopSignals stop_signals;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    bool close_sent = false;
    while (!tree.quit_requested()) {
        const bool close = window.pump_events(&tree) || g_stop_requested.load();
        if (close && !close_sent) {
            close_sent = true;
            request_close(tree, options);
            if (tree.quit_requested()) break;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        double delta = static_cast<double>(now - last) / frequency;
        last = now;
        if (delta > MAX_FRAME_DELTA) delta = MAX_FRAME_DELTA;
        tree.advance(delta);
        if (options.renderer)
            options.renderer->draw_frame(tree);
        else
            window.present(Renderer::BACKGROUND.r, Renderer::BACKGROUND.g, Renderer::BACKGROUND.b);
        if (options.frames && tree.frame_count() >= *options.frames) break;
    }
    return tree.exit_code();
}

int run_headless(SceneTree& tree, const LoopOptions& options) {
    StopSignals stop_signals;
    bool close_sent = false;
    while (!tree.quit_requested()) {
        if (options.frames && tree.frame_count() >= *options.frames) break;
        if (g_stop_requested.load() && !close_sent) {
            close_sent = true;
            request_close(tree, options);
            if (tree.quit_requested()) break;
        }
        tree.step_physics(1);
    }
    return tree.exit_code();
}

}  // namespace engine
