// Costs of drawing: a busy screen (200 labels and 100 icons) on the software renderer at the start window's
// 540 × 960, once its caches are warm; and the first frame from nothing (fonts opened, every text and picture
// made), with the time since the process started (run it alone for that counter: it includes whatever ran
// before it).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_2d.h"
#include "engine/scene/scene_tree.h"
#include "engine/text/fonts.h"

namespace {

// The generated pictures beside the executable, as the game finds them.
std::filesystem::path data_root() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path("res") : exe.parent_path() / "res";
}

class Label : public engine::Node2D {
public:
    Label(std::string text, engine::TextStyle style) : text_(std::move(text)), style_(style) {}
    void draw(engine::Canvas& canvas) override { canvas.draw_text(text_, style_, {0, 0, 0, 0}); }

private:
    std::string text_;
    engine::TextStyle style_;
};

constexpr const char* ICONS[] = {"Assets/UI/Icons/Enemy.png",      "Assets/UI/Icons/MoneyWhite.png",
                                 "Assets/UI/Icons/MoneyRed.png",   "Assets/UI/Icons/BookAxe.png",
                                 "Assets/UI/Icons/BookDagger.png", "Assets/UI/Icons/XpBook2.png",
                                 "Assets/UI/Icons/Menu/Bag.png",   "Assets/UI/Icons/Menu/Shop.png",
                                 "Assets/UI/Icons/Menu/Forge.png", "Assets/UI/Icons/Menu/Dungeon.png"};

// A bag-like page: 100 item cells of 96 canvas pixels and 200 labels (names, counts, numbers with outlines).
void build_screen(engine::SceneTree& tree) {
    auto* layer = tree.get_root()->add_child(std::make_unique<engine::CanvasLayer>("Ui"));
    for (int i = 0; i < 100; ++i) {
        auto* icon = layer->add_child(std::make_unique<engine::Sprite2D>());
        icon->set_texture(ICONS[i % 10]);
        icon->set_centered(false);
        icon->set_position({32.0 + (i % 10) * 104, 200.0 + (i / 10) * 150});
        icon->set_scale({0.75, 0.75});  // 128-unit pictures in 96-pixel cells
    }
    engine::TextStyle name;
    name.size = 28;
    engine::TextStyle number;
    number.size = 30;
    number.weight = engine::FontWeight::BOLD;
    number.effect = engine::TextEffect::OUTLINE;
    for (int i = 0; i < 200; ++i) {
        const bool is_name = i % 2 == 0;
        auto* label = layer->add_child(
            std::make_unique<Label>(is_name ? "精良长剑 " + std::to_string(i) : std::to_string(1000 + i * 37) + " 金币",
                                    is_name ? name : number));
        label->set_position({32.0 + (i % 10) * 104, 296.0 + (i / 20) * 150 + (is_name ? 0 : 32)});
    }
}

struct Target {
    Target() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~Target() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

// Seconds since this process started (the kernel counts in clock ticks since boot).
double seconds_since_process_start() {
    std::ifstream stat("/proc/self/stat");
    std::string field;
    for (int i = 0; i < 22 && stat >> field; ++i) {
    }
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9 - started;
}

}  // namespace

static void BM_RenderFrame200Labels100Icons(benchmark::State& state) {
    engine::set_log_quiet(true);
    Target target;
    engine::Fonts fonts;
    engine::TextureCache textures(data_root());
    engine::Renderer renderer(target.renderer, fonts, textures);
    engine::SceneTree tree;
    build_screen(tree);
    renderer.draw_frame(tree);  // warm: every text and picture made once
    for (auto _ : state) renderer.draw_frame(tree);
    state.counters["text_misses"] = static_cast<double>(renderer.text_cache().misses());
}
BENCHMARK(BM_RenderFrame200Labels100Icons)->Unit(benchmark::kMillisecond);

static void BM_RenderFirstFrame(benchmark::State& state) {
    engine::set_log_quiet(true);
    double first = -1;
    for (auto _ : state) {
        Target target;
        engine::Fonts fonts;
        engine::TextureCache textures(data_root());
        engine::Renderer renderer(target.renderer, fonts, textures);
        engine::SceneTree tree;
        build_screen(tree);
        renderer.draw_frame(tree);
        if (first < 0) first = seconds_since_process_start();
    }
    state.counters["since_process_start_ms"] = first * 1000;
}
BENCHMARK(BM_RenderFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
