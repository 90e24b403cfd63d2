// The world scene: its controller, the spawner, the revive point, the periodic save and the maps.
#include "engine/scene/node_classes.h"
#include "game/global/builder.h"
#include "game/global/game_systems.h"
#include "game/global/system_installer.h"
#include "game/world/enemy_home.h"
#include "game/world/relife_point.h"
#include "game/world/save_timer.h"
#include "game/world/world.h"

namespace game {

void install_world_system(SystemInstaller& system) {
    engine::NodeClasses& classes = system.node_classes();
    classes.add<World>("World");
    classes.add<EnemyHome>("EnemyHome");
    classes.add<RelifePoint>("RelifePoint");
    classes.add<SaveTimer>("SaveTimer");
    // More than the spawner ever holds would fill the field without end.
    system.declare_saved_key(EnemyHome::MIN_ENEMY_COUNT_KEY, [](const engine::Variant& stored) {
        return stored.is_nil() || (stored.kind() == engine::VariantKind::INT && stored.to_int() >= 0 &&
                                   stored.to_int() <= EnemyHome::MAX_ENEMY_LIMIT);
    });
    system.catalogue().add(World::SCENE);
    system.catalogue().add_directory(World::MAPS_DIR);
}

}  // namespace game
