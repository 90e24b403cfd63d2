#include "game/global/game_services.h"

#include "engine/animation/animation_node_classes.h"
#include "engine/animation/clip_cache.h"
#include "engine/assets/asset_index.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/core/random.h"
#include "engine/core/record_types.h"
#include "engine/graph/graph_node_classes.h"
#include "engine/graph/graph_node_data.h"
#include "engine/navigation/navigation_node_classes.h"
#include "engine/physics/physics_node_classes.h"
#include "engine/render/render_node_classes.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/node_classes.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "engine/text/fonts.h"
#include "engine/ui/gui.h"
#include "engine/ui/ui_node_classes.h"
#include "game/global/builder.h"
#include "game/global/event_bus.h"
#include "game/global/game_systems.h"
#include "game/global/master.h"
#include "game/global/sound_manager.h"
#include "game/global/system_installer.h"
#include "game/global/tessel_saver.h"
#include "game/global/time_manager.h"
#include "game/leaderboard/configured_leaderboard.h"
#include "game/ui/hud/hud_pages.h"

namespace game {

namespace {

void register_engine_types(engine::RecordTypes& types) { engine::register_graph_record_types(types); }

void register_engine_node_classes(engine::NodeClasses& classes) {
    engine::register_render_node_classes(classes);
    engine::register_animation_node_classes(classes);
    engine::register_physics_node_classes(classes);
    engine::register_navigation_node_classes(classes);
    engine::register_graph_node_classes(classes);
    engine::register_ui_node_classes(classes);
}

}  // namespace

void register_game_record_types(engine::RecordTypes& types) {
    register_engine_types(types);
    SystemInstaller records_only(types);
    install_game_systems(records_only);
}

void install_game_services(engine::Services& services, GameConfig config) {
    auto& random = services.emplace<engine::Random>(config.seed);
    auto& clock = services.provide<engine::Clock>(config.clock ? std::move(config.clock)
                                                               : std::make_unique<engine::SystemClock>());
    // The type registries start with the engine's own; the systems add theirs below.
    auto& record_types = services.emplace<engine::RecordTypes>();
    register_engine_types(record_types);
    auto& node_classes = services.emplace<engine::NodeClasses>();
    register_engine_node_classes(node_classes);
    auto& loader = services.emplace<engine::SceneLoader>(config.data_dir, node_classes);
    services.emplace<engine::ClipCache>();
    auto& assets = services.emplace<engine::AssetIndex>(config.data_dir);
    services.emplace<engine::Fonts>();
    services.emplace<engine::TextureCache>(config.data_dir);
    auto& bus = services.emplace<EventBus>();
    auto& saver = services.emplace<TesselSaver>(config.save_dir, record_types);
    auto& time = services.emplace<TimeManager>(clock);
    auto& builder = services.emplace<Builder>(loader);
    services.emplace<HudPageTable>();
    // Answers complete at the end of a frame of the tree, which is installed below.
    auto& leaderboard = services.provide<LeaderboardClient>(std::make_unique<ConfiguredLeaderboard>(
        config.save_dir / "leaderboard.db",
        [&services](std::function<void()> call) { services.get<engine::SceneTree>().call_deferred(std::move(call)); }));
    services.emplace<Master>(bus, saver, time, random);
    auto& sound = services.emplace<SoundManager>(
        config.audio ? std::move(config.audio) : std::make_unique<engine::SilentAudioBackend>(), assets);

    // The game's systems, over the core services: their classes, records, pages, prefabs and state services.
    SystemInstaller installer(services);
    install_game_systems(installer);
    builder.warm_up();

    // Last in, first out: the nodes go before the singletons they talk to.
    auto& tree = services.emplace<engine::SceneTree>(&loader);
    sound.follow(tree);
    // After the tree, so it goes first and takes its input handler with it.
    services.emplace<engine::Gui>(tree);
    // save_ok goes out after save() has returned: at the end of the frame that saved.
    tree.process_frame.connect(saver, [&saver] { saver.flush_signals(); });
    // The online leaderboard's answers reach their requests on the main thread, once a frame.
    tree.process_frame.connect(saver, [&leaderboard] { leaderboard.poll(); });
}

}  // namespace game
