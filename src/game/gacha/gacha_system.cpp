// The gacha: the pull and its history (GachaState), the gacha page with its cards, the odds and the history.
#include <memory>

#include "engine/core/random.h"
#include "engine/core/record_types.h"
#include "engine/scene/node_classes.h"
#include "game/gacha/gacha.h"
#include "game/gacha/gacha_card.h"
#include "game/gacha/gacha_history.h"
#include "game/gacha/gacha_odds.h"
#include "game/gacha/gacha_record.h"
#include "game/gacha/gacha_state.h"
#include "game/global/builder.h"
#include "game/global/event_bus.h"
#include "game/global/game_systems.h"
#include "game/global/master.h"
#include "game/global/system_installer.h"
#include "game/global/time_manager.h"
#include "game/ui/hud/hud_pages.h"

namespace game {

// Hands the gacha to the installer piece by piece: its record type, its state service, the node
// classes, the scene names for the catalogue and the page entry. The factory takes its five
// dependencies from the container it is called with, so each of them has to be available there by
// the time it runs.
void install_gacha_system(SystemInstaller& system) {
    system.record_types().add<GachaRecord>();
    system.add_service<GachaState>([](engine::Services& services) {
        return std::make_unique<GachaState>(services.get<EventBus>(), services.get<TesselSaver>(),
                                            services.get<Master>(), services.get<TimeManager>(),
                                            services.get<engine::Random>());
    });
    engine::NodeClasses& classes = system.node_classes();
    classes.add<Gacha>("Gacha");
    classes.add<GachaCard>("GachaCard");
    classes.add<GachaOdds>("GachaOdds");
    classes.add<GachaHistory>("GachaHistory");
    system.catalogue().add({Gacha::SCENE, Gacha::RESULT_ITEM, GachaCard::SCENE, GachaHistory::ROW});
    // The page opens the same Gacha::SCENE that the catalogue is given above, so a changed
    // constant reaches both places.
    system.pages().add(
        {.page = PAGE::GACHA, .prefab = std::string(Gacha::SCENE), .button = "GachaBtn", .label = "祈愿"});
}

}  // namespace game
