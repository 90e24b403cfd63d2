#include "game/global/game_services.h"

#include "engine/core/random.h"
#include "engine/core/record_types.h"
#include "engine/scene/node_classes.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "game/global/builder.h"
#include "game/global/event_bus.h"
#include "game/global/tessel_saver.h"

namespace game {

void install_game_services(engine::Services& services, GameConfig config) {
    services.emplace<engine::Random>(config.seed);
    services.provide<engine::Clock>(config.clock ? std::move(config.clock) : std::make_unique<engine::SystemClock>());
    auto& record_types = services.emplace<engine::RecordTypes>();
    auto& node_classes = services.emplace<engine::NodeClasses>();
    auto& loader = services.emplace<engine::SceneLoader>(config.data_dir, node_classes);
    services.emplace<EventBus>();
    auto& saver = services.emplace<TesselSaver>(config.save_dir, record_types);
    services.emplace<Builder>(loader);
    // Last in, first out: the nodes go before the singletons they talk to.
    auto& tree = services.emplace<engine::SceneTree>(&loader);
    // save_ok goes out after save() has returned: at the end of the frame that saved.
    tree.process_frame.connect(saver, [&saver] { saver.flush_signals(); });
}

}  // namespace game
