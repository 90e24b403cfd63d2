// The node classes of the interface's tooltip folder that scene files may name: ItemToolTip and AffixLabel.
#pragma once

namespace engine {
class NodeClasses;
}

namespace game {

void register_tooltip_node_classes(engine::NodeClasses& classes);

}  // namespace game
