// The interface controls by the names scene files use ("Button", "VBoxContainer", …).
#pragma once

namespace engine {

class NodeClasses;

void register_ui_node_classes(NodeClasses& classes);

}  // namespace engine
