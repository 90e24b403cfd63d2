// The gacha: the pull and its history (GachaState), the gacha page with its cards, the odds and the history.
#include <memory>

#include "engine/core/random.h"
#include "engine/core/record_types.h"
#include "game/gacha/gacha_record.h"
#include "game/gacha/gacha_state.h"
#include "game/global/event_bus.h"
#include "game/global/game_systems.h"
#include "game/global/master.h"
#include "game/global/system_installer.h"
#include "game/global/time_manager.h"

namespace game {

void install_gacha_system(SystemInstaller& system) {
    system.record_types().add<GachaRecord>();
    system.add_service<GachaState>([](engine::Services& services) {
        return std::make_unique<GachaState>(services.get<EventBus>(), services.get<TesselSaver>(),
                                            services.get<Master>(), services.get<TimeManager>(),
                                            services.get<engine::Random>());
    });
}

}  // namespace game
