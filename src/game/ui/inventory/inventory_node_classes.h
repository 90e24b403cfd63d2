// The node classes of the interface's inventory folder that scene files may name: the item cell, EquipmentSlot, the inventory page and its recycling panels, the character page and its rows.
#pragma once

namespace engine {
class NodeClasses;
}

namespace game {

void register_inventory_node_classes(engine::NodeClasses& classes);

}  // namespace game
