/*
 * Adds the navigation node classes to the given class table, each under the name that scene files
 * use for it.
 */
#include "engine/navigation/navigation_node_classes.h"

#include "engine/navigation/navigation_agent_2d.h"
#include "engine/navigation/navigation_region_2d.h"
#include "engine/scene/node_classes.h"

namespace engine {

void register_navigation_node_classes(NodeClasses& classes) {
    classes.add<NavigationRegion2D>("NavigationRegion2D");
    classes.add<NavigationAgent2D>("NavigationAgent2D");
}

}  // namespace engine
