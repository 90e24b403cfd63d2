// The node classes of the interface's hud folder that scene files may name: Hud and its bars, panels, potion strip,
// boss bar and skill-bar buttons.
#pragma once

namespace engine {
class NodeClasses;
}

namespace game {

void register_hud_node_classes(engine::NodeClasses& classes);

}  // namespace game
