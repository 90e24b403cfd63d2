// Filling a list with PropertyUpArrow lines from a map of stat -> [before, after] (the comparison panel and the
// level-up summary share it). The lines belong to the list.
#pragma once

#include "engine/core/variant.h"
#include "engine/scene/node.h"

namespace game {

// One line (prefab "Scene/UI/PropertyUpArrow") per entry, in the map's order, in place of the lines the list held;
// entries that are not a pair of numbers are logged and skipped.
void show_stat_lines(engine::Node& list, const engine::Map& changes);

}  // namespace game
