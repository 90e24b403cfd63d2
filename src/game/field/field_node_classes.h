// The field node classes scene files may name: the map ground and boundary, the weather effects and their
// ambient sounds.
#pragma once

namespace engine {
class NodeClasses;
}

namespace game {

void register_field_node_classes(engine::NodeClasses& classes);

}  // namespace game
