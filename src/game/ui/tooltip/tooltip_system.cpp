// The item tooltip and its affix lines.
#include "engine/scene/node_classes.h"
#include "game/global/builder.h"
#include "game/global/game_systems.h"
#include "game/global/system_installer.h"
#include "game/ui/tooltip/affix_label.h"
#include "game/ui/tooltip/item_tool_tip.h"

namespace game {

// Lists the affix line's prefab next to the panel's, since the panel builds one line per affix
// whenever it redraws. The class names match those in register_tooltip_node_classes.
void install_tooltip_system(SystemInstaller& system) {
    system.node_classes().add<AffixLabel>("AffixLabel");
    system.node_classes().add<ItemToolTip>("ItemToolTip");
    system.catalogue().add({prefabs::AFFIX_LABEL, ItemToolTip::SCENE});
}

}  // namespace game
