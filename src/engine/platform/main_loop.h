// The one main loop: windowed in real time, or headless as fast as the CPU allows (optionally for a fixed
// number of frames). It advances the scene tree until the tree asks to quit, the window is closed or the
// process is told to stop (SIGINT/SIGTERM); the caller owns the tree, the window and the renderer.
// A second stop signal, or a first one the loop does not take up within the grace time, ends the process at once.
// Windowed, each turn pumps input into the tree and advances it; whether it draws and how long it then waits is
// the FramePacer's (a frame per display refresh, a few a second without focus, none while hidden).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace engine {

class Renderer;
class SceneTree;
class Window;

struct LoopOptions {
    std::optional<std::int64_t> frames;  // headless: stop after this many frames
    // The player closed the window or the process was told to stop. The default quits the tree at once;
    // the game hooks its close-request save here.
    std::function<void()> on_close_request;
    // SIGINT/SIGTERM: nobody is there to answer a question, so the game saves once and quits. Unset: the close
    // request above.
    std::function<void()> on_stop_signal = nullptr;
    // A stop signal that the loop has not taken up after this many seconds (a step that never ends) ends the
    // process at once, as a second signal does; exit status 128 + the signal.
    int close_grace_seconds = 5;
    // Windowed: draws the tree every turn. Without one the window shows the empty canvas colour. Headless runs
    // draw only when asked for a screenshot (Renderer::screenshot).
    Renderer* renderer = nullptr;
};

// Returns the tree's exit code.
int run_windowed(SceneTree& tree, Window& window, const LoopOptions& options);
int run_headless(SceneTree& tree, const LoopOptions& options);

}  // namespace engine
