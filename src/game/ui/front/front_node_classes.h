// The node classes of the interface's front folder that scene files may name: the boot screen, main menu, save slots, character creation and the intro.
#pragma once

namespace engine {
class NodeClasses;
}

namespace game {

void register_front_node_classes(engine::NodeClasses& classes);

}  // namespace game
