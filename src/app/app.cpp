#include "app/app.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include "app/command_line.h"
#include "engine/audio/audio_backend.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/services.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/user_paths.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/text/fonts.h"
#include "engine/scene/scene_tree.h"
#include "game/global/game_services.h"
#include "game/global/master.h"
#include "game/leaderboard/leaderboard_settings.h"

namespace app {

namespace {

constexpr int EXIT_USAGE = 2;

// The resources beside the executable (the build copies res/ there), unless --data-dir names others.
std::filesystem::path default_data_dir() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path() / "res";
    return exe.parent_path() / "res";
}

// Modes the command line knows whose screens are not part of this build yet.
std::string unavailable_mode(const Options& o) {
    if (o.script) return "--script";
    if (o.new_game) return "--new-game";
    if (o.continue_game) return "--continue";
    if (o.gallery) return "--gallery";
    if (o.issue_code) return "--issue-code";
    return {};
}

}  // namespace

int run(const std::vector<std::string>& args) {
    const ParseResult parsed = parse_command_line(args);
    if (!parsed.ok()) {
        std::cerr << "ascend: " << parsed.error << "\n用法见 ascend --help\n";
        return EXIT_USAGE;
    }
    const Options& options = parsed.options;
    if (options.help) {
        std::cout << help_text();
        return 0;
    }
    if (options.version) {
        std::cout << version_text() << "\n";
        return 0;
    }
    if (const std::string mode = unavailable_mode(options); !mode.empty()) {
        std::cerr << "ascend: " << mode << " 在此版本中尚不可用\n";
        return EXIT_USAGE;
    }

    const std::filesystem::path save_dir = options.save_dir ? std::filesystem::path(*options.save_dir)
                                                            : engine::user_data_dir();
    const std::filesystem::path data_dir = options.data_dir ? std::filesystem::path(*options.data_dir)
                                                            : default_data_dir();
    engine::init_logging(save_dir / "ascend.log");
    std::error_code ec;
    if (!std::filesystem::is_directory(data_dir, ec)) {
        engine::log_error("找不到游戏数据目录: {}", data_dir.string());
        engine::shutdown_logging();
        return 1;
    }

    int exit_code = 0;
    {
        // Declared first so that it goes last: closing it shuts SDL down, which the services still use.
        std::unique_ptr<engine::Window> window;
        engine::Services services;
        game::install_game_services(services, {.data_dir = data_dir,
                                               .save_dir = save_dir,
                                               .seed = options.seed.value_or(engine::Random::fresh_seed()),
                                               .clock = nullptr,
                                               .audio = engine::open_audio_backend(options.headless)});
        auto& master = services.get<game::Master>();
        std::string error;
        if (!master.start(data_dir, &services.get<game::LeaderboardClient>(),
                          game::read_leaderboard_settings(save_dir), error)) {
            std::cerr << "ascend: " << error << "\n";
            engine::log_error("{}", error);
            engine::shutdown_logging();
            return 1;
        }
        auto& tree = services.get<engine::SceneTree>();
        engine::LoopOptions loop{.frames = options.frames, .on_close_request = [&master, &tree] {
                                     master.on_close_request();
                                     tree.quit();
                                 }};
        if (options.headless) {
            engine::log_info("无窗口运行");
            exit_code = engine::run_headless(tree, loop);
        } else {
            window = engine::Window::open({.title = "飞升之路", .width = 540, .height = 960, .hidden = false});
            if (!window) {
                engine::shutdown_logging();
                return 1;
            }
            engine::Renderer renderer(window->sdl_renderer(), services.get<engine::Fonts>(),
                                      services.get<engine::TextureCache>());
            loop.renderer = &renderer;
            exit_code = engine::run_windowed(tree, *window, loop);
        }
    }
    engine::log_info("游戏结束");
    engine::shutdown_logging();
    return exit_code;
}

}  // namespace app
