// The shared widgets: popups, tips, title bars, damage numbers, stat comparisons, the level-up summary, reward and
// chip widgets, image pickers.
#include "engine/scene/node_classes.h"
#include "game/global/builder.h"
#include "game/global/game_systems.h"
#include "game/global/system_installer.h"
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

// Works in two steps on the installer: the node class table receives the widget types, then the
// catalogue receives the prefab paths. The class list matches register_widget_node_classes() entry
// for entry, so both must be changed together.
void install_widgets_system(SystemInstaller& system) {
    engine::NodeClasses& classes = system.node_classes();
    // The template argument picks the type and the string is the name it is found by; the compiler
    // does not check that the two agree.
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

    // These paths come from shared constants, so a moved prefab is changed where its constant is
    // defined. The paths of the second call are written out here and must be edited in place.
    system.catalogue().add({prefabs::POPUP, prefabs::DAMAGE_LABEL, prefabs::REWARD_ITEM_UI, Tips::SCENE,
                            PropertyContrast::SCENE, PropertyUpArrow::SCENE, LevelUpSummary::SCENE});
    // Parts that only scene files place.
    system.catalogue().add(
        {"Scene/UI/TitleBar", "Scene/UI/ItemArrow", "Scene/UI/ToggleButton", "Scene/UI/PlayerChangeCloth"});
}

}  // namespace game
