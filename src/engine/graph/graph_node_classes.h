// The graph view and the dialogue balloon by the names scene files use ("GraphView", "DialogueBalloon").
#pragma once

namespace engine {

class NodeClasses;

void register_graph_node_classes(NodeClasses& classes);

}  // namespace engine
