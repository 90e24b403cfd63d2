/*
 * Binds the enemy classes to the exact strings by which a scene asks for them.
 */
#include "game/characters/enemy_node_classes.h"

#include "engine/scene/node_classes.h"
#include "game/characters/enemy.h"
#include "game/characters/other_enemy.h"

namespace game {

void register_enemy_node_classes(engine::NodeClasses& classes) {
    classes.add<Enemy>("Enemy");
    classes.add<OtherEnemy>("OtherEnemy");
}

}  // namespace game
