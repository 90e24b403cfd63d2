// Items and the world's bag and equipment-slot models (nodes of the world scene).
#include "engine/scene/node_classes.h"
#include "game/global/game_systems.h"
#include "game/global/system_installer.h"
#include "game/items/bag_keeper.h"
#include "game/items/equipment_slots.h"
#include "game/items/inventory.h"
#include "game/items/item_types.h"

namespace game {

void install_items_system(SystemInstaller& system) {
    register_item_record_types(system.record_types());
    system.node_classes().add<BagKeeper>("BagKeeper");
    system.node_classes().add<EquipmentSlots>("EquipmentSlots");
    system.declare_saved_key(BagKeeper::INVENTORY_KEY, TesselSaver::holds_record<Inventory>());
}

}  // namespace game
