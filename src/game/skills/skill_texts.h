// The texts the skill pages share: what a skill costs to cast and what it costs in coins.
#pragma once

#include <cstdint>
#include <string>

#include "game/tessel/tessel_ability.h"

namespace game {

// "消耗 10 魔力" or "消耗 30 生命", from the skill's cost type and value.
std::string ability_cost_text(const TesselAbility& ability);
// A coin amount as the HUD writes it ("2000", "1.2万").
std::string coins_text(std::int64_t coins);

}  // namespace game
