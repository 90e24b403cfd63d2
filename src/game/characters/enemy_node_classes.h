// The enemy classes scene files may name: the enemy itself and the rig root of its default look and skins.
#pragma once

namespace engine {
class NodeClasses;
}

namespace game {

void register_enemy_node_classes(engine::NodeClasses& classes);

}  // namespace game
