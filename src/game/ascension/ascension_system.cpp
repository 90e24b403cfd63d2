// Ascension: the page that trades the run for lasting gains, the ascension tree screen and the tree's saved state.
#include "engine/scene/node_classes.h"
#include "game/ascension/fly.h"
#include "game/ascension/flyed_skill_tree.h"
#include "game/global/builder.h"
#include "game/global/event_bus.h"
#include "game/global/game_systems.h"
#include "game/global/system_installer.h"
#include "game/global/tessel_saver.h"
#include "game/talent_tree/tree_state.h"
#include "game/ui/hud/hud_pages.h"

namespace game {

void install_ascension_system(SystemInstaller& system) {
    system.add_service<FlyedTreeState>([](engine::Services& services) {
        return std::make_unique<FlyedTreeState>(services.get<EventBus>(), services.get<TesselSaver>());
    });
    system.node_classes().add<Fly>("Fly");
    system.node_classes().add<FlyedSkillTree>("FlyedSkillTree");
    system.catalogue().add({Fly::SCENE, FlyedSkillTree::SCENE});
    system.pages().add({.page = PAGE::FLY, .prefab = std::string(Fly::SCENE), .button = "FlyBtn", .label = "飞升"});
}

}  // namespace game
