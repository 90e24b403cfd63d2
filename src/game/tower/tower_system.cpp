// The tower page and the best floor of the slot.
#include <memory>

#include "engine/scene/node_classes.h"
#include "game/global/builder.h"
#include "game/global/event_bus.h"
#include "game/global/game_systems.h"
#include "game/global/master.h"
#include "game/global/system_installer.h"
#include "game/global/tessel_saver.h"
#include "game/tower/tower.h"
#include "game/tower/tower_state.h"
#include "game/ui/hud/hud_pages.h"

namespace game {

// Wires the tower in at install time: the best-floor service, the page's node class, its scene in
// the catalogue and its HUD entry.
void install_tower_system(SystemInstaller& system) {
    // The factory fetches the three services when it runs. TowerState keeps a reference to Master,
    // so Master must outlive it.
    system.add_service<TowerState>([](engine::Services& services) {
        return std::make_unique<TowerState>(services.get<EventBus>(), services.get<TesselSaver>(),
                                            services.get<Master>());
    });
    system.node_classes().add<Tower>("Tower");
    system.catalogue().add(Tower::SCENE);
    system.pages().add(
        {.page = PAGE::TOWER, .prefab = std::string(Tower::SCENE), .button = "TowerBtn", .label = "爬塔"});
}

}  // namespace game
