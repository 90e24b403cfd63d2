// The node classes of drops, field feedback and the bag model that scene files may name: DropItem, DropPlacer,
// AnimationVFX, LevelUpAnimation, CoinStack, BagKeeper and EquipmentSlots.
#pragma once

namespace engine {
class NodeClasses;
}

namespace game {

void register_drops_node_classes(engine::NodeClasses& classes);

}  // namespace game
