// One frame of the real battle screen on SDL's software renderer at the start window's 540 × 960: the world
// scene of a fresh slot with the field held full (25 enemies), three companions and the hero casting its skills,
// so damage numbers fly and drops lie on the ground, the HUD over it; update, draw and present, as the windowed
// loop does each turn. Also with a popup open over the battle. Counters: the median and the 95th percentile of
// the frames' processor times (the thread's own, so a busy machine does not count).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/text/fonts.h"
#include "engine/ui/gui.h"
#include "full_field.h"
#include "game/ui/hud/hud.h"
#include "game/ui/widgets/modal_queue.h"

namespace {

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;
constexpr double FRAME = 1.0 / 60;

struct BattleScreen {
    BattleScreen() {
        if (!field.ok) return;
        hud = dynamic_cast<game::Hud*>(field.tree->get_current_scene()->find_child("Hud", false));
        if (!hud) {
            field.ok = false;
            field.error = "the world has no HUD";
            return;
        }
        // The field fills up and the first level-ups come and are answered, drawn all the while as on screen.
        for (int f = 0; f < 20 * 60; ++f) {
            close_modals();
            frame();
        }
    }
    ~BattleScreen() {
        renderer.reset();  // its textures go before the SDL renderer does
        SDL_DestroyRenderer(sdl_renderer);
        SDL_FreeSurface(surface);
    }

    // One turn of the windowed loop; once a second the hero casts every skill that is ready, as a player would.
    void frame() {
        if (field.tree->frame_count() % 60 == 0) field.cast_ready_skills();
        field.tree->advance(FRAME);
        renderer->draw_frame(*field.tree);
    }

    void close_modals() {
        if (engine::Node* up = hud->get_modals()->shown()) up->queue_free();
    }

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl_renderer = SDL_CreateSoftwareRenderer(surface);
    std::unique_ptr<engine::Renderer> renderer;
    bench_support::FullField field{"ascend-frame-bench", [this](engine::Services& services) {
                                       renderer = std::make_unique<engine::Renderer>(
                                           sdl_renderer, services.get<engine::Fonts>(),
                                           services.get<engine::TextureCache>());
                                       auto& gui = services.get<engine::Gui>();
                                       gui.set_metrics(renderer.get());
                                       renderer->set_before_draw([&gui] { gui.update_layout(); });
                                   }};
    game::Hud* hud = nullptr;
};

// The processor time this thread spent, in milliseconds: what a frame costs, whatever else the machine runs.
double thread_cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void time_frames(benchmark::State& state, BattleScreen& screen) {
    std::vector<double> ms;
    for (auto _ : state) {
        const double began = thread_cpu_ms();
        screen.frame();
        ms.push_back(thread_cpu_ms() - began);
    }
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["p95_ms"] = ms[ms.size() * 95 / 100];
    }
    state.counters["enemies"] = screen.field.enemies();
    state.counters["companions"] = screen.field.companions();
}

}  // namespace

static void BM_BattleFrame(benchmark::State& state) {
    BattleScreen screen;
    if (!screen.field.ok) {
        state.SkipWithError(screen.field.error.c_str());
        return;
    }
    screen.close_modals();
    time_frames(state, screen);
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

static void BM_BattleFrameWithPopup(benchmark::State& state) {
    BattleScreen screen;
    if (!screen.field.ok) {
        state.SkipWithError(screen.field.error.c_str());
        return;
    }
    screen.close_modals();
    screen.hud->show_popup("提示", "背包已满，之后掉落的装备会丢失。打开背包可设置自动回收", true);
    screen.frame();
    time_frames(state, screen);
}
BENCHMARK(BM_BattleFrameWithPopup)->Unit(benchmark::kMillisecond)->Iterations(600);
