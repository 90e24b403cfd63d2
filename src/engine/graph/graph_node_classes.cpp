/*
 * Binds the two widget types to their class names in the NodeClasses registry passed in.
 */
#include "engine/graph/graph_node_classes.h"

#include "engine/graph/graph_view.h"
#include "engine/scene/node_classes.h"
#include "engine/ui/dialogue_balloon.h"

namespace engine {

void register_graph_node_classes(NodeClasses& classes) {
    classes.add<GraphView>("GraphView");
    classes.add<DialogueBalloon>("DialogueBalloon");
}

}  // namespace engine
