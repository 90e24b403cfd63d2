// The dungeon page, its rows, its info panel and the popup of a won dungeon.
#include "engine/scene/node_classes.h"
#include "game/dungeons/dungeon_info_panel.h"
#include "game/dungeons/dungeon_item_ui.h"
#include "game/dungeons/dungeon_panel.h"
#include "game/dungeons/victory.h"
#include "game/global/builder.h"
#include "game/global/game_systems.h"
#include "game/global/system_installer.h"
#include "game/ui/hud/hud_pages.h"

namespace game {

// Each class goes in under the name its prefab nodes carry, so a string here must change together
// with the scenes that use it.
void install_dungeons_system(SystemInstaller& system) {
    system.node_classes().add<DungeonPanel>("DungeonPanel");
    system.node_classes().add<DungeonItemUi>("DungeonItemUi");
    system.node_classes().add<DungeonInfoPanel>("DungeonInfoPanel");
    system.node_classes().add<Victory>("Victory");
    // DungeonInfoPanel has a node class but no scene in this list, since get_info_panel() finds it
    // inside the page.
    system.catalogue().add({DungeonPanel::SCENE, DungeonItemUi::SCENE, Victory::SCENE});
    system.pages().add(
        {.page = PAGE::DUNGEON, .prefab = std::string(DungeonPanel::SCENE), .button = "DungeonBtn", .label = "副本"});
}

}  // namespace game
