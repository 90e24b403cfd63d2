#include "engine/platform/main_loop.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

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

// Tells the parent through `ready` that the loop runs; with `stuck`, its first step then never ends.
class Busy : public engine::Node {
public:
    Busy(int ready, bool stuck) : ready_(ready), stuck_(stuck) {}
    void process(double) override {
        if (ready_ >= 0) {
            (void)!::write(ready_, "r", 1);
            ready_ = -1;
        }
        while (stuck_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

private:
    int ready_;
    bool stuck_;
};

// The signal was delivered to `pid` (its handler ran or runs): it is no longer pending there.
bool delivered(pid_t pid, int signal) {
    for (int tries = 0; tries < 2000; ++tries) {
        std::ifstream in("/proc/" + std::to_string(pid) + "/status");
        std::string line;
        bool pending = false;
        while (std::getline(in, line))
            if (line.rfind("SigPnd:", 0) == 0 || line.rfind("ShdPnd:", 0) == 0)
                pending |= (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1;
        if (!pending) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

// The child's wait status, or -1 when it has not ended after a generous while (it is then killed).
int wait_for_end(pid_t pid) {
    for (int tries = 0; tries < 6000; ++tries) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return -1;
}

}  // namespace

TEST(MainLoop, StopSignalsEndARunEvenWhenAStepNeverEnds) {
    constexpr int CLOSED = 7;
    const struct {
        const char* what;
        bool stuck;
        int signals;
        int grace_seconds;
        int exit_status;
    } cases[] = {
        {"the loop takes the request: the close path runs", false, 1, 3600, CLOSED},
        {"a step that never ends: the grace time runs out", true, 1, 1, 128 + SIGTERM},
        {"a step that never ends: a second signal", true, 2, 3600, 128 + SIGTERM},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(ready[0]);
            engine::SceneTree tree;
            tree.get_root()->add_child(std::make_unique<Busy>(ready[1], c.stuck));
            bool closed = false;
            engine::LoopOptions options{.frames = std::nullopt,
                                        .on_close_request =
                                            [&] {
                                                closed = true;
                                                tree.quit();
                                            },
                                        .close_grace_seconds = c.grace_seconds};
            engine::run_headless(tree, options);
            ::_exit(closed ? CLOSED : 1);
        }
        ::close(ready[1]);
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the child never ran its loop";
        ::close(ready[0]);
        for (int i = 0; i < c.signals; ++i) {
            ::kill(pid, SIGTERM);
            EXPECT_TRUE(delivered(pid, SIGTERM));  // else a second one would merge with it
        }
        const int status = wait_for_end(pid);
        ASSERT_NE(status, -1) << "the run did not end";
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.exit_status);
    }
}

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

// Raises a stop signal in the process on its `at`-th frame, as a terminal or a service manager would.
class SignalAt : public engine::Node {
public:
    explicit SignalAt(int at) : at_(at) {}
    void process(double) override {
        if (++frames_ == at_) std::raise(SIGTERM);
    }

private:
    int at_;
    int frames_ = 0;
};

// A close request may wait for the player (a question shown, no quit yet); a stop signal may not: it takes its
// own hook, once, even after a window close, and the run ends.
TEST(MainLoop, AStopSignalTakesItsOwnHookEvenWhileACloseRequestWaits) {
    for (const bool windowed : {false, true}) {
        SCOPED_TRACE(windowed ? "windowed" : "headless");
        std::unique_ptr<engine::Window> window;
        if (windowed) {
            window = engine::Window::open({.title = "test", .width = 540, .height = 960, .hidden = true});
            ASSERT_NE(window, nullptr);
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            ASSERT_EQ(SDL_PushEvent(&quit), 1);
        }
        engine::SceneTree tree;
        tree.get_root()->add_child(std::make_unique<SignalAt>(3));
        int closes = 0;
        int stops = 0;
        engine::LoopOptions options{.frames = 100,
                                    .on_close_request = [&] { ++closes; },
                                    .on_stop_signal =
                                        [&] {
                                            ++stops;
                                            tree.quit();
                                        },
                                    .close_grace_seconds = 3600};
        if (windowed) {
            engine::run_windowed(tree, *window, options);
        } else {
            engine::run_headless(tree, options);
        }
        EXPECT_EQ(closes, windowed ? 1 : 0);
        EXPECT_EQ(stops, 1);
        EXPECT_TRUE(tree.quit_requested());
        EXPECT_LT(tree.frame_count(), 100);
    }
}
