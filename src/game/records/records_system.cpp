// The small records built from table rows.
#include "game/global/game_systems.h"
#include "game/global/system_installer.h"
#include "game/records/small_record_types.h"

namespace game {

void install_records_system(SystemInstaller& system) { register_small_record_types(system.record_types()); }

}  // namespace game
