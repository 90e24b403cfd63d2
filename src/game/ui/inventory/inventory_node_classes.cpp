/*
 * Registers the inventory interface's node classes under the names scene files use, so that an
 * instantiated prefab holds the C++ types that the pages look for with dynamic_cast, such as
 * ItemCell and EquipmentSlot.
 */
#include "game/ui/inventory/inventory_node_classes.h"

#include "engine/scene/node_classes.h"
#include "game/ui/inventory/character_panel.h"
#include "game/ui/inventory/equipment_slot.h"
#include "game/ui/inventory/inventory_page.h"
#include "game/ui/inventory/item_cell.h"
#include "game/ui/inventory/property_info_item.h"
#include "game/ui/inventory/recycle_panel.h"

namespace game {

void register_inventory_node_classes(engine::NodeClasses& classes) {
    classes.add<ItemCell>("ItemCell");
    classes.add<EquipmentSlot>("EquipmentSlot");
    classes.add<InventoryPage>("InventoryPage");
    classes.add<RecyclePanel>("RecyclePanel");
    classes.add<CharacterPanel>("CharacterPanel");
    classes.add<PropertyInfoItem>("PropertyInfoItem");
}

}  // namespace game
