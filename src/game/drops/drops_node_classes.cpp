/*
 * Enters the classes in the registry under the names by which scene data asks for them.
 */
#include "game/drops/drops_node_classes.h"

#include "engine/scene/node_classes.h"
#include "game/drops/animation_vfx.h"
#include "game/drops/coin_stack.h"
#include "game/drops/drop_item.h"
#include "game/drops/drop_placer.h"
#include "game/drops/level_up_animation.h"
#include "game/items/bag_keeper.h"
#include "game/items/equipment_slots.h"

namespace game {

void register_drops_node_classes(engine::NodeClasses& classes) {
    // The string is what scene files refer to, so renaming a C++ class must leave it as it is, or
    // the scenes must change with it.
    classes.add<DropItem>("DropItem");
    classes.add<DropPlacer>("DropPlacer");
    classes.add<AnimationVFX>("AnimationVFX");
    classes.add<LevelUpAnimation>("LevelUpAnimation");
    classes.add<CoinStack>("CoinStack");
    classes.add<BagKeeper>("BagKeeper");
    classes.add<EquipmentSlots>("EquipmentSlots");
}

}  // namespace game
