// The buff and ability runtime: its records and the buff manager node the characters' prefabs hold.
#include "engine/scene/node_classes.h"
#include "game/global/game_systems.h"
#include "game/global/system_installer.h"
#include "game/tessel/tessel_buff_manager.h"
#include "game/tessel/tessel_types.h"

namespace game {

void install_tessel_system(SystemInstaller& system) {
    register_tessel_types(system.record_types());
    system.node_classes().add<TesselBuffManager>("TesselBuffManager");
}

}  // namespace game
