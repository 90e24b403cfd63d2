// The combat node classes scene files may name: hit, hurt, health, sight and range components, the bow, the
// arrow and the base projectile.
#pragma once

namespace engine {
class NodeClasses;
}

namespace game {

void register_combat_node_classes(engine::NodeClasses& classes);

}  // namespace game
