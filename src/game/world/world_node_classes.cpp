/*
 * Ties class names to C++ node types in the registry it is given, so that a scene file's class
 * name yields the matching object.
 */
#include "game/world/world_node_classes.h"

#include "engine/scene/node_classes.h"
#include "game/world/enemy_home.h"
#include "game/world/relife_point.h"
#include "game/world/save_timer.h"
#include "game/world/world.h"

namespace game {

void register_world_node_classes(engine::NodeClasses& classes) {
    classes.add<World>("World");
    classes.add<EnemyHome>("EnemyHome");
    classes.add<RelifePoint>("RelifePoint");
    classes.add<SaveTimer>("SaveTimer");
}

}  // namespace game
