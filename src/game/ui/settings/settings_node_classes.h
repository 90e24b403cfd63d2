// The node classes of the interface's settings folder that scene files may name: SettingUi and CDkeyPanel.
#pragma once

namespace engine {
class NodeClasses;
}

namespace game {

void register_settings_node_classes(engine::NodeClasses& classes);

}  // namespace game
