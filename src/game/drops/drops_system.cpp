// Dropped items, their placer, the coin and level-up bursts and the skills' hit burst.
#include "engine/scene/node_classes.h"
#include "game/drops/animation_vfx.h"
#include "game/drops/coin_stack.h"
#include "game/drops/drop_item.h"
#include "game/drops/drop_placer.h"
#include "game/drops/level_up_animation.h"
#include "game/global/builder.h"
#include "game/global/game_systems.h"
#include "game/global/system_installer.h"

namespace game {

// Registers the five drop classes and then lists their prefabs in the catalogue. BagKeeper and
// EquipmentSlots are left out here; register_drops_node_classes adds them along with these five.
void install_drops_system(SystemInstaller& system) {
    engine::NodeClasses& classes = system.node_classes();
    classes.add<DropItem>("DropItem");
    classes.add<DropPlacer>("DropPlacer");
    classes.add<AnimationVFX>("AnimationVFX");
    classes.add<LevelUpAnimation>("LevelUpAnimation");
    classes.add<CoinStack>("CoinStack");
    // Four prefabs stand against five classes, because DropPlacer is a node of the world scene.
    system.catalogue().add({prefabs::DROP_ITEM, prefabs::SPRITE_VFX, prefabs::LEVEL_UP_ANIMATION, prefabs::COIN_STACK});
}

}  // namespace game
