#include "game/global/game_services.h"

#include "engine/core/random.h"
#include "engine/core/record_types.h"
#include "engine/scene/node_classes.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "game/abilities/ability_node_classes.h"
#include "game/characters/enemy_node_classes.h"
#include "game/characters/friend_node_classes.h"
#include "game/characters/player_node_classes.h"
#include "game/combat/combat_node_classes.h"
#include "game/drops/drops_node_classes.h"
#include "game/field/field_node_classes.h"
#include "game/world/world_node_classes.h"
#include "game/global/builder.h"
#include "game/global/event_bus.h"
#include "engine/animation/animation_node_classes.h"
#include "engine/animation/clip_cache.h"
#include "engine/assets/asset_index.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/graph/graph_node_classes.h"
#include "engine/navigation/navigation_node_classes.h"
#include "engine/physics/physics_node_classes.h"
#include "engine/graph/graph_node_data.h"
#include "engine/render/render_node_classes.h"
#include "engine/render/texture_cache.h"
#include "engine/text/fonts.h"
#include "engine/ui/gui.h"
#include "engine/ui/ui_node_classes.h"
#include "game/global/master.h"
#include "game/global/sound_manager.h"
#include "game/global/tessel_saver.h"
#include "game/global/time_manager.h"
#include "game/items/item_types.h"
#include "game/leaderboard/local_leaderboard.h"
#include "game/records/small_record_types.h"
#include "game/resources/time_resource.h"
#include "game/rewards/reward_types.h"
#include "game/tessel/tessel_types.h"
#include "game/ui/widgets/widget_node_classes.h"
#include "game/ui/inventory/inventory_node_classes.h"
#include "game/ui/tooltip/tooltip_node_classes.h"
#include "game/ui/storage/storage_node_classes.h"
#include "game/ui/hud/hud_node_classes.h"
#include "game/ui/front/front_node_classes.h"
#include "game/ui/settings/settings_node_classes.h"

namespace game {

void register_game_record_types(engine::RecordTypes& types) {
    register_tessel_types(types);
    engine::register_graph_record_types(types);
    types.add<TimeResource>();
    register_item_record_types(types);
    register_small_record_types(types);
    register_reward_record_types(types);
}

void install_game_services(engine::Services& services, GameConfig config) {
    auto& random = services.emplace<engine::Random>(config.seed);
    auto& clock =
        services.provide<engine::Clock>(config.clock ? std::move(config.clock) : std::make_unique<engine::SystemClock>());
    auto& record_types = services.emplace<engine::RecordTypes>();
    register_game_record_types(record_types);
    auto& node_classes = services.emplace<engine::NodeClasses>();
    engine::register_render_node_classes(node_classes);
    engine::register_animation_node_classes(node_classes);
    engine::register_physics_node_classes(node_classes);
    engine::register_navigation_node_classes(node_classes);
    engine::register_graph_node_classes(node_classes);
    engine::register_ui_node_classes(node_classes);
    register_tessel_node_classes(node_classes);
    register_combat_node_classes(node_classes);
    register_player_node_classes(node_classes);
    register_enemy_node_classes(node_classes);
    register_friend_node_classes(node_classes);
    register_ability_node_classes(node_classes);
    register_field_node_classes(node_classes);
    register_drops_node_classes(node_classes);
    register_world_node_classes(node_classes);
    register_widget_node_classes(node_classes);
    register_inventory_node_classes(node_classes);
    register_tooltip_node_classes(node_classes);
    register_storage_node_classes(node_classes);
    register_hud_node_classes(node_classes);
    register_front_node_classes(node_classes);
    register_settings_node_classes(node_classes);
    auto& loader = services.emplace<engine::SceneLoader>(config.data_dir, node_classes);
    services.emplace<engine::ClipCache>();
    auto& assets = services.emplace<engine::AssetIndex>(config.data_dir);
    services.emplace<engine::Fonts>();
    services.emplace<engine::TextureCache>(config.data_dir);
    auto& bus = services.emplace<EventBus>();
    auto& saver = services.emplace<TesselSaver>(config.save_dir, record_types);
    auto& time = services.emplace<TimeManager>(clock);
    services.emplace<Builder>(loader);
    // Answers complete at the end of a frame of the tree, which is installed below.
    services.provide<LeaderboardClient>(std::make_unique<LocalLeaderboard>(
        config.save_dir / "leaderboard.db", [&services](std::function<void()> call) {
            services.get<engine::SceneTree>().call_deferred(std::move(call));
        }));
    services.emplace<Master>(bus, saver, time, random);
    auto& sound = services.emplace<SoundManager>(
        config.audio ? std::move(config.audio) : std::make_unique<engine::SilentAudioBackend>(), assets);
    // Last in, first out: the nodes go before the singletons they talk to.
    auto& tree = services.emplace<engine::SceneTree>(&loader);
    sound.follow(tree);
    // After the tree, so it goes first and takes its input handler with it.
    services.emplace<engine::Gui>(tree);
    // save_ok goes out after save() has returned: at the end of the frame that saved.
    tree.process_frame.connect(saver, [&saver] { saver.flush_signals(); });
}

}  // namespace game
