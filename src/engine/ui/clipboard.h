// The platform's clipboard, for texts the player copies out of the game or pastes in (a save slot's line). A thin
// wrapper over SDL; without SDL's video (headless tests) nothing is copied and the clipboard reads empty.
#pragma once

#include <string>

namespace engine {

// False when there is no clipboard to write to.
bool set_clipboard_text(const std::string& text);
// Empty when the clipboard holds no text or there is none.
std::string get_clipboard_text();

}  // namespace engine
