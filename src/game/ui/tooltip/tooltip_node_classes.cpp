/*
 * Makes both tooltip node types known by name to the registry it is given, and keeps no state.
 */
#include "game/ui/tooltip/tooltip_node_classes.h"

#include "engine/scene/node_classes.h"
#include "game/ui/tooltip/affix_label.h"
#include "game/ui/tooltip/item_tool_tip.h"

namespace game {

void register_tooltip_node_classes(engine::NodeClasses& classes) {
    classes.add<AffixLabel>("AffixLabel");
    classes.add<ItemToolTip>("ItemToolTip");
}

}  // namespace game
