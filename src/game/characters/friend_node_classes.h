// The companion node classes scene files may name: the companion body and the root of its skins.
#pragma once

namespace engine {
class NodeClasses;
}

namespace game {

void register_friend_node_classes(engine::NodeClasses& classes);

}  // namespace game
