// Rewards and shop goods, which quests and pools keep in saves.
#include "game/global/game_systems.h"
#include "game/global/system_installer.h"
#include "game/rewards/reward_types.h"

namespace game {

void install_rewards_system(SystemInstaller& system) { register_reward_record_types(system.record_types()); }

}  // namespace game
