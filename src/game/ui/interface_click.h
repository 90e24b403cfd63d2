// The click every button of the interface plays (Master::CLICK_SOUNDS on the interface bus). A free function;
// it plays nothing when no sound manager is installed (tools and some tests run without one).
#pragma once

namespace game {

void play_interface_click();

}  // namespace game
