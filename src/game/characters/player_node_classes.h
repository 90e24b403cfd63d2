// The hero's node classes that scene files may name: the hero, its display-only figure and its aura.
#pragma once

namespace engine {
class NodeClasses;
}

namespace game {

void register_player_node_classes(engine::NodeClasses& classes);

}  // namespace game
