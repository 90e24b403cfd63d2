// The gallery (`ascend --gallery`): one screen that shows every control of the theme, the item pictures of all
// kinds and qualities, the type scale and a sound test, so the game's look can be judged at a glance at any
// window size. It reaches the game's services (Master, SoundManager, AssetIndex) while it is built and used.
#pragma once

#include <memory>

#include "engine/scene/node.h"

namespace game {

// A CanvasLayer named "Gallery" with the pages "ControlsPage", "ItemsPage", "FontsPage", "SoundPage" and
// "GraphPage" under the TabContainer "GalleryTabs", switched by the buttons "ControlsTab" … "GraphTab".
// The caller owns it (the tree's current scene).
std::unique_ptr<engine::Node> build_gallery();

}  // namespace game
