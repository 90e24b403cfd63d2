// The skill effects and skill projectiles by name, for scene files (the prefabs of Scene/Perfabs/Abilitys and
// of the three skill bullets).
#pragma once

namespace engine {
class NodeClasses;
}

namespace game {

void register_ability_node_classes(engine::NodeClasses& classes);

}  // namespace game
