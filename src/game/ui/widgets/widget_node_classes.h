// The node classes of the interface's widgets folder that scene files may name: Popup, Tips, TitleBar,
// RewardItemUi, ToggleButton, PlayerChangeCloth, DamageLable, ItemArrow, PropertyContrast, PropertyUpArrow,
// LevelUpSummary. Registration only; the classes' objects belong to their trees.
#pragma once

namespace engine {
class NodeClasses;
}

namespace game {

void register_widget_node_classes(engine::NodeClasses& classes);

}  // namespace game
