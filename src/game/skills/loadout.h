// What the skill slots read of the hero's loadout: the hero, whether a skill is placed already, and the one
// price of a placement.
#pragma once

#include <cstdint>

namespace game {

class Player;

// Coins paid for every placement, main or sub slot.
inline constexpr std::int64_t PLACEMENT_PRICE = 500;

// The hero registered with the game state; nullptr before the world has one.
Player* loadout_hero();
// Placed as a main skill (in the hero's ability container) or as a sub skill (in a list of its loadout).
bool is_skill_placed(std::int64_t id);

}  // namespace game
