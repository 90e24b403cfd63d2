// The repository page and the item picker.
#include "engine/scene/node_classes.h"
#include "game/global/builder.h"
#include "game/global/game_systems.h"
#include "game/global/system_installer.h"
#include "game/items/inventory.h"
#include "game/ui/hud/hud_pages.h"
#include "game/ui/storage/repository.h"
#include "game/ui/storage/select_item.h"

namespace game {

// Adds the same two class names as register_storage_node_classes, here through the installer.
// SAVE_KEY is declared as holding an Inventory, and SCENE feeds both the catalogue and the page
// entry. The picker gets no page entry, because the forge page shows it.
void install_storage_system(SystemInstaller& system) {
    system.node_classes().add<Repository>("Repository");
    system.node_classes().add<SelectItem>("SelectItem");
    system.declare_saved_key(Repository::SAVE_KEY, TesselSaver::holds_record<Inventory>());
    system.catalogue().add({Repository::SCENE, "Scene/UI/SelectItem"});
    system.pages().add(
        {.page = PAGE::REPO, .prefab = std::string(Repository::SCENE), .button = "RepoBtn", .label = "仓库"});
}

}  // namespace game
