// The collision layers of the battle world (numbered from 1), named once for every combat component.
#pragma once

namespace game::combat_layers {

inline constexpr int HERO_BODY = 2;
inline constexpr int ENEMY_BODY = 3;
inline constexpr int ENEMY_HURT_BOX = 4;
inline constexpr int ENEMY_HIT_BOX = 5;
inline constexpr int PLAYER_HURT_BOX = 6;
inline constexpr int PLAYER_HIT_BOX = 7;

// The bit of one layer, for whole-mask assignments.
constexpr unsigned bit(int layer) { return 1u << (layer - 1); }

}  // namespace game::combat_layers
