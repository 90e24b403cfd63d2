// How an enemy sees the hero: the node registered as Master.player, read through what every hero node carries
// (its `output_data` record and its child "marker"), and told to stand idle after a reveal. Free functions over
// nodes the tree owns; nothing is kept.
#pragma once

#include <cstdint>

#include "engine/core/variant.h"

namespace engine {
class Node2D;
}

namespace game::enemy_hero {

// Master.player as a field node; nullptr when no hero is registered or it is gone.
engine::Node2D* node();
// The hero's level (its output record's); 1 without a record.
std::int64_t level(const engine::Node2D& hero);
// Where enemies walk to: the hero's child "marker", else the hero itself.
engine::Vec2 marker_position(const engine::Node2D& hero);
// After a boss reveal or the first enemy's announcement the hero stands idle and looks for its target again.
void set_idle(engine::Node2D& hero);

}  // namespace game::enemy_hero
