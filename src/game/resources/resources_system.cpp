// The time stamps the game state keeps (the leave time, daily tests). CharacterData goes with the tessel records.
#include "engine/core/record_types.h"
#include "game/global/game_systems.h"
#include "game/global/system_installer.h"
#include "game/resources/time_resource.h"

namespace game {

void install_resources_system(SystemInstaller& system) { system.record_types().add<TimeResource>(); }

}  // namespace game
