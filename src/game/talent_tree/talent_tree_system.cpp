// The talent tree: its saved state (points earned per level, the tree, the nodes' states) and its HUD page.
#include "engine/scene/node_classes.h"
#include "game/global/builder.h"
#include "game/global/event_bus.h"
#include "game/global/game_systems.h"
#include "game/global/system_installer.h"
#include "game/global/tessel_saver.h"
#include "game/talent_tree/skill_tree.h"
#include "game/talent_tree/tree_state.h"
#include "game/ui/hud/hud_pages.h"

namespace game {

void install_talent_tree_system(SystemInstaller& system) {
    system.add_service<TalentTreeState>([](engine::Services& services) {
        return std::make_unique<TalentTreeState>(services.get<EventBus>(), services.get<TesselSaver>());
    });
    system.node_classes().add<SkillTree>("SkillTree");
    system.catalogue().add({SkillTree::SCENE});
    system.pages().add(
        {.page = PAGE::SKILL_TREE, .prefab = std::string(SkillTree::SCENE), .button = "SkillTreeBtn", .label = "天赋"});
}

}  // namespace game
