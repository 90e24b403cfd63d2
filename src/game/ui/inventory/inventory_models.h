// Where the inventory interface finds its models: the world's `Bag` (BagKeeper) and `EquipmentSlots`. The HUD
// is made inside the world before the world registers itself with Master, so the nodes are also looked up among
// the ancestors' children. The world owns both models; callers keep only weak handles.
#pragma once

namespace engine {
class Node;
}

namespace game {

class BagKeeper;
class EquipmentSlots;

// nullptr (and a warning) when neither Master.world nor an ancestor holds one.
BagKeeper* find_bag_keeper(engine::Node& from);
EquipmentSlots* find_equipment_slots(engine::Node& from);

}  // namespace game
