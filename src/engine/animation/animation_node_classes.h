// Makes the animation module's node classes known to scene files.
#pragma once

namespace engine {

class NodeClasses;

void register_animation_node_classes(NodeClasses& classes);

}  // namespace engine
