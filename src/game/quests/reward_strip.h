// The row of reward widgets under a card (quests, check-in days, online rewards): one RewardItemUi per reward,
// filled with it; whatever the strip showed before goes.
#pragma once

#include <vector>

#include "engine/ui/control.h"
#include "game/rewards/reward.h"

namespace game {

void show_rewards(engine::Control& strip, const std::vector<RewardPtr>& rewards);

}  // namespace game
