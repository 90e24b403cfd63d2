// The bag and character pages with their cells, slots and recycling panel.
#include "engine/scene/node_classes.h"
#include "game/global/builder.h"
#include "game/global/game_systems.h"
#include "game/global/system_installer.h"
#include "game/ui/hud/hud_pages.h"
#include "game/ui/inventory/character_panel.h"
#include "game/ui/inventory/equipment_slot.h"
#include "game/ui/inventory/inventory_page.h"
#include "game/ui/inventory/item_cell.h"
#include "game/ui/inventory/property_info_item.h"
#include "game/ui/inventory/recycle_panel.h"

namespace game {

// Makes the inventory interface known to the rest of the game in three steps: node classes by the
// names scene files use, prefabs for the catalogue, and the two HUD pages.
void install_inventory_system(SystemInstaller& system) {
    engine::NodeClasses& classes = system.node_classes();
    classes.add<ItemCell>("ItemCell");
    classes.add<EquipmentSlot>("EquipmentSlot");
    classes.add<InventoryPage>("InventoryPage");
    classes.add<RecyclePanel>("RecyclePanel");
    classes.add<CharacterPanel>("CharacterPanel");
    classes.add<PropertyInfoItem>("PropertyInfoItem");

    // The cell is listed apart from the other prefabs because the bag page places one for each
    // unit of the bag's capacity.
    system.catalogue().add_often_placed(prefabs::INVENTORY_ITEM);
    system.catalogue().add({prefabs::RECYCLE_PANEL, InventoryPage::SCENE, CharacterPanel::SCENE,
                            "Scene/UI/EquipmentSlot", "Scene/UI/PropertyInfoItem"});

    // A page entry ties a PAGE value to its prefab, button name and label. The prefab path comes
    // from the page class's SCENE constant, the same one given to the catalogue, so the two cannot
    // drift apart.
    system.pages().add({.page = PAGE::INVENTORY,
                        .prefab = std::string(InventoryPage::SCENE),
                        .button = "InventoryBtn",
                        .label = "背包"});
    system.pages().add({.page = PAGE::CHARACTER_PANEL,
                        .prefab = std::string(CharacterPanel::SCENE),
                        .button = "CharacterBtn",
                        .label = "角色"});
}

}  // namespace game
