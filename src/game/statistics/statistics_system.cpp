// The hero's lifetime figures: their state, the page over the character page and the battle screen's live
// damage per second.
#include <memory>

#include "engine/scene/node_classes.h"
#include "game/global/builder.h"
#include "game/global/event_bus.h"
#include "game/global/game_systems.h"
#include "game/global/master.h"
#include "game/global/system_installer.h"
#include "game/global/tessel_saver.h"
#include "game/statistics/battle_meter.h"
#include "game/statistics/statistics_panel.h"
#include "game/statistics/statistics_state.h"

namespace game {

void install_statistics_system(SystemInstaller& system) {
    system.add_service<StatisticsState>([](engine::Services& services) {
        return std::make_unique<StatisticsState>(services.get<EventBus>(), services.get<TesselSaver>(),
                                                 services.get<Master>());
    });
    system.node_classes().add<BattleMeter>("BattleMeter");
    system.node_classes().add<StatisticsPanel>("StatisticsPanel");
    system.catalogue().add({BattleMeter::SCENE, StatisticsPanel::SCENE});
}

}  // namespace game
