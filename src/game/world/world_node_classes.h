// The world node classes scene files may name: the world controller, the spawner, the revive point and the
// periodic save timer.
#pragma once

namespace engine {
class NodeClasses;
}

namespace game {

void register_world_node_classes(engine::NodeClasses& classes);

}  // namespace game
