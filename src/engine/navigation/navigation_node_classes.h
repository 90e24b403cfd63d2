// The navigation node classes scene files may name: NavigationRegion2D and NavigationAgent2D.
#pragma once

namespace engine {

class NodeClasses;

void register_navigation_node_classes(NodeClasses& classes);

}  // namespace engine
