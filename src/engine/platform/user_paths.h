// Where the game keeps the player's files (saves, log): the user data folder of the desktop.
// Plain functions; the app applies command-line overrides such as --save-dir on top.
#pragma once

#include <filesystem>

namespace engine {

// $XDG_DATA_HOME/ascend when that is an absolute path, else ~/.local/share/ascend;
// with no HOME either, "ascend-data" in the current folder (logged, so the player can find it).
std::filesystem::path user_data_dir();

}  // namespace engine
