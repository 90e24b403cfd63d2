// The welcome back after time away: the offline reward's summary popup.
#include <memory>

#include "game/global/event_bus.h"
#include "game/global/game_systems.h"
#include "game/global/master.h"
#include "game/global/system_installer.h"
#include "game/welcome/welcome_back.h"

namespace game {

void install_welcome_system(SystemInstaller& system) {
    system.add_service<WelcomeBack>([](engine::Services& services) {
        return std::make_unique<WelcomeBack>(services.get<EventBus>(), services.get<Master>());
    });
}

}  // namespace game
