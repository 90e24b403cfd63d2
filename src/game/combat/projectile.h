// What the projectile bodies share: the unit direction they fly along, their timed removal, and finding their
// hit box among their children.
#pragma once

#include "engine/core/variant.h"
#include "engine/scene/node.h"
#include "engine/scene/wait.h"

namespace game::projectile {

// The unit vector from `from` towards `to`; (0, 0) when they coincide.
engine::Vec2 unit_direction(engine::Vec2 from, engine::Vec2 to);

// Start it on the node itself (node.start(...)): frees the node `seconds` of game time later.
engine::Task free_after(engine::Node& node, double seconds);

// The first direct child of type T, or nullptr.
template <class T>
T* child_of_type(const engine::Node& node) {
    for (engine::Node* child : node.get_children())
        if (auto* found = dynamic_cast<T*>(child)) return found;
    return nullptr;
}

}  // namespace game::projectile
