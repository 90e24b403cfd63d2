/*
 * Expands the system list into one install call per entry, so installation follows list order.
 */
#include "game/global/game_systems.h"

namespace game {

void install_game_systems(SystemInstaller& system) {
#define ASCEND_INSTALL_SYSTEM(name) install_##name##_system(system);
    ASCEND_GAME_SYSTEMS(ASCEND_INSTALL_SYSTEM)
#undef ASCEND_INSTALL_SYSTEM
}

}  // namespace game
