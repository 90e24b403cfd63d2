#include "engine/platform/main_loop.h"

#include <SDL.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/platform/frame_pacer.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_tree.h"

namespace engine {

namespace {

std::atomic<bool> g_stop_requested{false};
volatile std::sig_atomic_t g_stop_signal = 0;
// Set before the handlers are installed; the handler only reads it.
volatile std::sig_atomic_t g_grace_seconds = 0;

static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler needs a lock-free flag");

// Only async-signal-safe calls below: the handlers may interrupt anything, a step that runs long included.
extern "C" void on_grace_over(int) { _exit(128 + g_stop_signal); }

extern "C" void on_stop_signal(int signal) {
    if (g_stop_requested.exchange(true)) _exit(128 + signal);  // asked twice: the player means it
    g_stop_signal = signal;
    alarm(static_cast<unsigned>(g_grace_seconds));
}

// SIGINT and SIGTERM end the run through the normal close path, so the game can save first. A loop that does not
// get to the request within the grace time (a step that never ends) is ended by SIGALRM, as is any second signal.
class StopSignals {
public:
    explicit StopSignals(int grace_seconds) {
        g_stop_requested.store(false);
        g_stop_signal = 0;
        g_grace_seconds = grace_seconds > 0 ? grace_seconds : 1;
        previous_alarm_ = std::signal(SIGALRM, on_grace_over);
        previous_int_ = std::signal(SIGINT, on_stop_signal);
        previous_term_ = std::signal(SIGTERM, on_stop_signal);
    }
    ~StopSignals() {
        std::signal(SIGINT, previous_int_);
        std::signal(SIGTERM, previous_term_);
        alarm(0);
        std::signal(SIGALRM, previous_alarm_);
    }

    // The loop got to the request: the close path runs now, and only a second signal cuts it short.
    static bool take_request() {
        if (!g_stop_requested.load()) return false;
        alarm(0);
        return true;
    }

private:
    void (*previous_alarm_)(int);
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

void request_stop(SceneTree& tree, const LoopOptions& options) {
    if (options.on_stop_signal) {
        options.on_stop_signal();
    } else {
        request_close(tree, options);
    }
}

}  // namespace

int run_windowed(SceneTree& tree, Window& window, const LoopOptions& options) {
    StopSignals stop_signals(options.close_grace_seconds);
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const auto seconds = [frequency] { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency; };
    const FramePacer pacer({.refresh_hz = window.refresh_rate()}, window.vsync());
    Uint64 last = SDL_GetPerformanceCounter();
    bool close_sent = false;
    bool stop_sent = false;
    while (!tree.quit_requested()) {
        const bool close = window.pump_events(&tree);
        // A signal is taken up even while a close request waits for the player's answer.
        if (!stop_sent && StopSignals::take_request()) {
            stop_sent = close_sent = true;
            request_stop(tree, options);
            if (tree.quit_requested()) break;
        } else if (close && !close_sent) {
            close_sent = true;
            request_close(tree, options);
            if (tree.quit_requested()) break;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        double delta = static_cast<double>(now - last) / frequency;
        last = now;
        if (delta > MAX_TURN_DELTA) delta = MAX_TURN_DELTA;
        const Turn turn = pacer.plan(static_cast<double>(now) / frequency, window.view());
        tree.advance(delta);
        if (turn.draw) {
            if (options.renderer)
                options.renderer->draw_frame(tree);
            else
                window.present(Renderer::BACKGROUND.r, Renderer::BACKGROUND.g, Renderer::BACKGROUND.b);
        }
        if (options.frames && tree.frame_count() >= *options.frames) break;
        if (const double early = turn.next_at - seconds(); early > 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(early));
    }
    return tree.exit_code();
}

int run_headless(SceneTree& tree, const LoopOptions& options) {
    StopSignals stop_signals(options.close_grace_seconds);
    bool close_sent = false;
    while (!tree.quit_requested()) {
        if (options.frames && tree.frame_count() >= *options.frames) break;
        if (!close_sent && StopSignals::take_request()) {
            close_sent = true;
            request_stop(tree, options);
            if (tree.quit_requested()) break;
        }
        tree.step_physics(1);
    }
    return tree.exit_code();
}

}  // namespace engine
