// The forge page, its affix rows, its result strip and the price line it shares with the store.
#include "engine/scene/node_classes.h"
#include "game/forge/cost_item.h"
#include "game/forge/forge_affix.h"
#include "game/forge/forge_room.h"
#include "game/forge/forged_tooltips.h"
#include "game/global/builder.h"
#include "game/global/game_systems.h"
#include "game/global/system_installer.h"
#include "game/ui/hud/hud_pages.h"

namespace game {

void install_forge_system(SystemInstaller& system) {
    system.node_classes().add<ForgeRoom>("ForgeRoom");
    system.node_classes().add<ForgeAffix>("ForgeAffix");
    system.node_classes().add<ForgedTooltips>("ForgedTooltips");
    system.node_classes().add<CostItem>("CostItem");
    system.catalogue().add({ForgeRoom::SCENE, ForgeAffix::SCENE, CostItem::SCENE});
    system.pages().add(
        {.page = PAGE::FORGE, .prefab = std::string(ForgeRoom::SCENE), .button = "ForgeBtn", .label = "锻造"});
}

}  // namespace game
