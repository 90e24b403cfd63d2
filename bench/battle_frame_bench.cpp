// One frame of the real battle screen on SDL's software renderer at the start window's 540 × 960: the world
// scene of a fresh slot with the field held full (25 enemies), three companions and the hero casting its skills,
// so damage numbers fly and drops lie on the ground, the HUD over it; update, draw and present, as the windowed
// loop does each turn. Also with a popup open over the battle. Counters: the median and the 95th percentile of
// the frames' times.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_tree.h"
#include "engine/text/fonts.h"
#include "engine/ui/gui.h"
#include "game/characters/player.h"
#include "game/global/event_bus.h"
#include "game/global/game_services.h"
#include "game/global/master.h"
#include "game/global/tessel_saver.h"
#include "game/leaderboard/leaderboard_client.h"
#include "game/leaderboard/leaderboard_settings.h"
#include "game/records/friend_data.h"
#include "game/ui/hud/hud.h"
#include "game/ui/widgets/modal_queue.h"
#include "game/world/enemy_home.h"

namespace {

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;
constexpr double FRAME = 1.0 / 60;
constexpr std::int64_t COMPANIONS[] = {8001, 8002, 8003};

struct BattleScreen {
    BattleScreen()
        : saves(std::filesystem::temp_directory_path() / ("ascend-frame-bench-" + std::to_string(::getpid()))) {
        engine::set_log_quiet(true);
        std::filesystem::create_directories(saves);
        surface = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl_renderer = SDL_CreateSoftwareRenderer(surface);
        game::install_game_services(services, {.data_dir = ASCEND_RES_DIR,
                                               .save_dir = saves,
                                               .seed = 1,
                                               .clock = std::make_unique<engine::FakeClock>(),
                                               .audio = nullptr});
        renderer = std::make_unique<engine::Renderer>(sdl_renderer, services.get<engine::Fonts>(),
                                                      services.get<engine::TextureCache>());
        auto& gui = services.get<engine::Gui>();
        gui.set_metrics(renderer.get());
        renderer->set_before_draw([&gui] { gui.update_layout(); });

        auto& master = services.get<game::Master>();
        ok = master.start(ASCEND_RES_DIR, &services.get<game::LeaderboardClient>(), game::LeaderboardSettings{}, error);
        if (!ok) return;
        master.current_save_slot.set(services.get<game::TesselSaver>().save_path());
        tree = &services.get<engine::SceneTree>();
        ok = tree->change_scene("Scene/World");
        if (!ok) {
            error = "no world scene";
            return;
        }
        tree->advance(FRAME);
        home = dynamic_cast<game::EnemyHome*>(tree->get_current_scene()->find_child("EnemyHome"));
        hero = dynamic_cast<game::Player*>(master.player.get());
        hud = dynamic_cast<game::Hud*>(tree->get_current_scene()->find_child("Hud", false));
        if (!home || !hero || !hud) {
            ok = false;
            error = "the world has no spawner, hero or HUD";
            return;
        }
        auto& bus = services.get<game::EventBus>();
        // A cleared stage sets the limits to 1 and 5 per stage again (the world's handler runs before this one),
        // and a field below its minimum is topped up only then: hold both at 25, so every death is replaced.
        hold_full();
        bus.completed_level.connect(listener, [this] { hold_full(); });
        auto line_up = engine::make_map();
        for (std::size_t i = 0; i < std::size(COMPANIONS); ++i) {
            master.friends_inventory.modify([&](engine::Map& roster) {
                roster.set(COMPANIONS[i], engine::Variant(master.get_friend_data_by_id(COMPANIONS[i])));
            });
            line_up->set(static_cast<std::int64_t>(i), engine::Variant(COMPANIONS[i]));
        }
        bus.changed_friends.emit(line_up);
        for (std::int64_t id = game::Master::abilitys_start; id <= game::Master::abilitys_end; ++id)
            if (auto skill = master.get_ability_by_id(id)) bus.player_set_a_ability.emit(skill, {});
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
        std::error_code ec;
        std::filesystem::remove_all(saves, ec);
    }

    // One turn of the windowed loop; once a second the hero casts every skill that is ready, as a player would.
    void frame() {
        if (tree->frame_count() % 60 == 0) {
            auto& bus = services.get<game::EventBus>();
            for (const auto& skill : hero->get_ability_list())
                if (skill->get_cooldown_left() <= 0) bus.player_ability_activate.emit(skill);
        }
        tree->advance(FRAME);
        renderer->draw_frame(*tree);
    }

    void hold_full() {
        home->set_max_enemy_count(game::EnemyHome::MAX_ENEMY_LIMIT);
        home->set_min_enemy_count(game::EnemyHome::MAX_ENEMY_LIMIT);
        home->gen_a_enemy();
    }

    void close_modals() {
        if (engine::Node* up = hud->get_modals()->shown()) up->queue_free();
    }

    std::filesystem::path saves;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl_renderer = nullptr;
    engine::Services services;
    engine::Object listener;  // owns the bench's own connections
    std::unique_ptr<engine::Renderer> renderer;
    engine::SceneTree* tree = nullptr;
    game::EnemyHome* home = nullptr;
    game::Player* hero = nullptr;
    game::Hud* hud = nullptr;
    bool ok = false;
    std::string error;
};

void time_frames(benchmark::State& state, BattleScreen& screen) {
    std::vector<double> ms;
    for (auto _ : state) {
        const auto began = std::chrono::steady_clock::now();
        screen.frame();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
    }
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["p95_ms"] = ms[ms.size() * 95 / 100];
    }
    state.counters["enemies"] = static_cast<double>(screen.home->enemy_count());
    state.counters["companions"] = static_cast<double>(screen.tree->get_nodes_in_group("Friend").size());
}

}  // namespace

static void BM_BattleFrame(benchmark::State& state) {
    BattleScreen screen;
    if (!screen.ok) {
        state.SkipWithError(screen.error.c_str());
        return;
    }
    screen.close_modals();
    time_frames(state, screen);
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

static void BM_BattleFrameWithPopup(benchmark::State& state) {
    BattleScreen screen;
    if (!screen.ok) {
        state.SkipWithError(screen.error.c_str());
        return;
    }
    screen.close_modals();
    screen.hud->show_popup("提示", "背包已满，之后掉落的装备会丢失。打开背包可设置自动回收", true);
    screen.frame();
    time_frames(state, screen);
}
BENCHMARK(BM_BattleFrameWithPopup)->Unit(benchmark::kMillisecond)->Iterations(600);
