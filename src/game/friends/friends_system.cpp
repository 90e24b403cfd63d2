// The companion roster: the line-up and the grant of companions (FriendsState), the roster page with its deploy
// slots and picker, the upgrade panel and its level-up panel.
#include <memory>

#include "game/friends/friends_state.h"
#include "game/global/event_bus.h"
#include "game/global/game_systems.h"
#include "game/global/master.h"
#include "game/global/system_installer.h"

namespace game {

void install_friends_system(SystemInstaller& system) {
    system.add_service<FriendsState>([](engine::Services& services) {
        return std::make_unique<FriendsState>(services.get<EventBus>(), services.get<TesselSaver>(),
                                              services.get<Master>());
    });
}

}  // namespace game
