/*
 * Enters the eleven widget classes into a node class table, each under the name by which a scene
 * file can ask for it. install_widgets_system() adds the same list on its own, so a class added or
 * renamed here needs the same change there.
 */
#include "game/ui/widgets/widget_node_classes.h"

#include "engine/scene/node_classes.h"
#include "game/ui/widgets/damage_lable.h"
#include "game/ui/widgets/item_arrow.h"
#include "game/ui/widgets/level_up_summary.h"
#include "game/ui/widgets/player_change_cloth.h"
#include "game/ui/widgets/popup.h"
#include "game/ui/widgets/property_contrast.h"
#include "game/ui/widgets/property_up_arrow.h"
#include "game/ui/widgets/reward_item_ui.h"
#include "game/ui/widgets/tips.h"
#include "game/ui/widgets/title_bar.h"
#include "game/ui/widgets/toggle_button.h"

namespace game {

// The strings are lookup keys: changing one, even its spelling, cuts off the scene files that use
// it.
void register_widget_node_classes(engine::NodeClasses& classes) {
    classes.add<TitleBar>("TitleBar");
    classes.add<Popup>("Popup");
    classes.add<Tips>("Tips");
    classes.add<DamageLable>("DamageLable");
    classes.add<PropertyContrast>("PropertyContrast");
    classes.add<PropertyUpArrow>("PropertyUpArrow");
    classes.add<LevelUpSummary>("LevelUpSummary");
    classes.add<RewardItemUi>("RewardItemUi");
    classes.add<ItemArrow>("ItemArrow");
    classes.add<ToggleButton>("ToggleButton");
    classes.add<PlayerChangeCloth>("PlayerChangeCloth");
}

}  // namespace game
