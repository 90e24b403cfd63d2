#include "app/app.h"

#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>
#include <system_error>

#include "app/command_line.h"
#include "app/issue_code.h"
#include "app/script_host.h"
#include "app/simulation.h"
#include "app/slot_transfer_command.h"
#include "engine/audio/audio_backend.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/read_file.h"
#include "engine/core/services.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/user_paths.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/scene_tree.h"
#include "engine/script/script.h"
#include "engine/text/fonts.h"
#include "engine/ui/gui.h"
#include "game/data/content_check.h"
#include "game/gallery/gallery.h"
#include "game/global/builder.h"
#include "game/global/event_bus.h"
#include "game/global/game_services.h"
#include "game/global/master.h"
#include "game/global/tessel_saver.h"
#include "game/leaderboard/leaderboard_settings.h"
#include "game/ui/front/name_validator.h"
#include "game/ui/front/word_filter.h"
#include "game/ui/hud/developer_mode.h"
#include "game/ui/hud/hud.h"

namespace app {

namespace {

constexpr int EXIT_USAGE = 2;

// The machine's clock moved by --clock-offset, as a player who sets the clock would move it.
class OffsetClock final : public engine::Clock {
public:
    explicit OffsetClock(std::int64_t offset) : offset_(offset) {}
    std::int64_t unix_seconds() const override { return machine_.unix_seconds() + offset_; }

private:
    engine::SystemClock machine_;
    std::int64_t offset_;
};

// The resources beside the executable (the build copies res/ there), else where `cmake --install` put them
// (share/ascend/res beside bin/), unless --data-dir names others.
std::filesystem::path default_data_dir() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path() / "res";
    const std::filesystem::path beside = exe.parent_path() / "res";
    if (std::filesystem::is_directory(beside, ec)) return beside;
    return (exe.parent_path() / ASCEND_INSTALLED_DATA).lexically_normal();
}

// Everything a run holds, in the order it must go: the window outlives the services (closing it shuts SDL down),
// the renderer dies before the window.
struct Session {
    std::unique_ptr<engine::Window> window;
    engine::Services services;
    std::unique_ptr<engine::Renderer> renderer;
};

// Content faults found now stop the start: later they would crash at a level-up reward or hang a screen. Every
// problem goes to the console and the log; true when there is none.
bool content_is_sound(const game::Master& master, const std::filesystem::path& data_dir) {
    const auto began = std::chrono::steady_clock::now();
    std::vector<std::string> problems = game::Schema::check_content(master.tables());
    for (std::string& line : game::Schema::check_required_scenes(data_dir)) problems.push_back(std::move(line));
    for (const std::string& line : problems) {
        std::cerr << "ascend: 内容错误: " << line << "\n";
        engine::log_error("内容错误: {}", line);
    }
    engine::log_info(
        "内容检查用时 {} 微秒",
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began).count());
    return problems.empty();
}

// --new-game: the name passes the creation screen's rules, with the data folder's word list, before anything is
// written. The name as it is stored, or nothing with the reason on `err`.
std::optional<std::string> checked_new_name(const std::string& typed, const std::filesystem::path& data_dir,
                                            std::ostream& err) {
    std::string list;
    game::BlockWords words;
    if (engine::read_file(data_dir / game::WordFilter::WORD_LIST, list))
        words = game::BlockWords::parse(list);
    else
        err << "ascend: 无法读取违禁词表 " << (data_dir / game::WordFilter::WORD_LIST).string() << "，不检查违禁词\n";
    game::name_validator::Verdict verdict = game::name_validator::check(typed, words);
    if (verdict.ok()) return std::move(verdict.name);
    const game::name_validator::Message message = game::name_validator::message_of(verdict.fault);
    err << "ascend: --new-game " << message.title << "：" << message.text << "\n";
    return std::nullopt;
}

// The game's first screen (the boot screen), the gallery, or the world of the slot the command line names.
// 0, or the exit status.
int start_first_scene(const Options& options, engine::Services& services) {
    auto& tree = services.get<engine::SceneTree>();
    if (options.gallery) {
        tree.set_current_scene(game::build_gallery());
        return 0;
    }
    if (options.new_game || options.continue_game) return start_slot_play(options, services, std::cerr);
    if (!tree.change_scene(std::string(game::prefabs::BOOT_SPLASH))) {
        std::cerr << "ascend: 无法载入启动画面 " << game::prefabs::BOOT_SPLASH << "\n";
        return 1;
    }
    return 0;
}

// The window closed: the HUD saves and quits, or asks the player when the slot could not be written. Without a
// world there is nothing to keep.
void close_or_ask(game::Master& master, engine::SceneTree& tree) {
    engine::Node* world = master.world.get();
    if (auto* hud = world ? dynamic_cast<game::Hud*>(world->find_child("Hud", false)) : nullptr) {
        hud->close_or_ask();
        return;
    }
    if (!master.on_close_request()) engine::log_warn("退出时存档没有写成");
    tree.quit();
}

int play(const Options& options, const engine::ParsedScript* script, Session& session) {
    auto& services = session.services;
    auto& master = services.get<game::Master>();
    auto& tree = services.get<engine::SceneTree>();
    auto& gui = services.get<engine::Gui>();
    engine::LoopOptions loop{.frames = options.frames,
                             .on_close_request = [&master, &tree] { close_or_ask(master, tree); },
                             .on_stop_signal =
                                 [&master, &tree] {
                                     if (!master.on_close_request()) engine::log_warn("退出时存档没有写成");
                                     tree.quit();
                                 }};
    // A headless script still draws (screenshots, layout), into a hidden window.
    const bool draws = !options.headless || script;
    if (draws) {
        session.window =
            engine::Window::open({.title = "飞升之路", .width = 540, .height = 960, .hidden = options.headless});
        if (!session.window) return 1;
        session.renderer = std::make_unique<engine::Renderer>(
            session.window->sdl_renderer(), services.get<engine::Fonts>(), services.get<engine::TextureCache>());
        gui.set_metrics(session.renderer.get());
        session.renderer->set_before_draw([&gui] { gui.update_layout(); });
        loop.renderer = session.renderer.get();
    }
    if (const int status = start_first_scene(options, services); status != 0) return status;
    if (options.sim_seconds) return run_simulation(options, services, std::cout, std::cerr);
    if (script) {
        ScriptHost host(tree, gui, *session.renderer, options.headless ? nullptr : session.window.get(), master,
                        services.get<game::EventBus>());
        const engine::ScriptResult result = engine::run_script(*script, host);
        if (!result.ok) {
            std::cerr << "ascend: " << *options.script << " " << result.error << "\n";
            engine::log_error("脚本失败: {}", result.error);
            return 1;
        }
        if (result.quit || options.headless) return tree.exit_code();
    }
    if (options.headless) {
        engine::log_info("无窗口运行");
        return engine::run_headless(tree, loop);
    }
    return engine::run_windowed(tree, *session.window, loop);
}

}  // namespace

int run(const std::vector<std::string>& args) {
    const ParseResult parsed = parse_command_line(args);
    if (!parsed.ok()) {
        std::cerr << "ascend: " << parsed.error << "\n用法见 ascend --help\n";
        return EXIT_USAGE;
    }
    Options options = parsed.options;
    if (options.help) {
        std::cout << help_text();
        return 0;
    }
    if (options.version) {
        std::cout << version_text() << "\n";
        return 0;
    }
    const std::filesystem::path data_dir =
        options.data_dir ? std::filesystem::path(*options.data_dir) : default_data_dir();
    if (options.issue_code) return issue_code(*options.issue_code, data_dir, std::cout, std::cerr);
    if (options.new_game) {
        std::optional<std::string> name = checked_new_name(*options.new_game, data_dir, std::cerr);
        if (!name) return EXIT_USAGE;
        options.new_game = std::move(name);
    }
    std::optional<engine::ParsedScript> script;
    if (options.script) {
        std::string text;
        if (!engine::read_file(*options.script, text)) {
            std::cerr << "ascend: 无法读取脚本 " << *options.script << "\n";
            return EXIT_USAGE;
        }
        script = engine::parse_script(text);
        if (!script->ok()) {
            std::cerr << "ascend: " << *options.script << " " << script->error << "\n";
            return EXIT_USAGE;
        }
    }

    const std::filesystem::path save_dir =
        options.save_dir ? std::filesystem::path(*options.save_dir) : engine::user_data_dir();
    engine::init_logging(save_dir / "ascend.log");
    std::error_code ec;
    if (!std::filesystem::is_directory(data_dir, ec)) {
        engine::log_error("找不到游戏数据目录: {}", data_dir.string());
        engine::shutdown_logging();
        return 1;
    }

    int exit_code = 0;
    {
        Session session;
        auto& services = session.services;
        game::install_game_services(
            services,
            {.data_dir = data_dir,
             .save_dir = save_dir,
             .seed = options.seed.value_or(engine::Random::fresh_seed()),
             .clock = options.clock_offset != 0 ? std::make_unique<OffsetClock>(options.clock_offset) : nullptr,
             .audio = engine::open_audio_backend(options.headless)});
        if (options.dev) services.get<game::DeveloperMode>().turn_on();
        auto& master = services.get<game::Master>();
        std::string error;
        // The installed systems have declared every key's check, which an imported slot must pass.
        if (options.export_slot) {
            exit_code =
                export_slot_to_file(services.get<game::TesselSaver>(), *options.export_slot, std::cout, std::cerr);
        } else if (options.import_slot) {
            exit_code =
                import_slot_from_file(services.get<game::TesselSaver>(), *options.import_slot, std::cout, std::cerr);
        } else if (!master.start(data_dir, &services.get<game::LeaderboardClient>(),
                                 game::read_leaderboard_settings(save_dir), error)) {
            std::cerr << "ascend: " << error << "\n";
            engine::log_error("{}", error);
            exit_code = 1;
        } else if (!content_is_sound(master, data_dir)) {
            exit_code = 1;
        } else {
            exit_code = play(options, script ? &*script : nullptr, session);
        }
    }
    engine::log_info("游戏结束");
    engine::shutdown_logging();
    return exit_code;
}

}  // namespace app
