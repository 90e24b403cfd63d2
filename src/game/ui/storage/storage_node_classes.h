// The node classes of the interface's storage folder that scene files may name: Repository and SelectItem.
#pragma once

namespace engine {
class NodeClasses;
}

namespace game {

void register_storage_node_classes(engine::NodeClasses& classes);

}  // namespace game
