/*
 * Ties each class to the same name string that install_settings_system() adds to its own set of
 * node classes.
 */
#include "game/ui/settings/settings_node_classes.h"

#include "engine/scene/node_classes.h"
#include "game/ui/settings/cd_key_panel.h"
#include "game/ui/settings/setting_ui.h"

namespace game {

void register_settings_node_classes(engine::NodeClasses& classes) {
    classes.add<SettingUi>("SettingUi");
    classes.add<CDkeyPanel>("CDkeyPanel");
}

}  // namespace game
