// Reads a text file of the data folder by its logical path ("Assets/Credits.md"), for the front end's word
// list and credits. A plain function; nothing is kept.
#pragma once

#include <string>
#include <string_view>

namespace game {

// False (and one log line) for an unsafe path or a file that cannot be read.
bool read_data_text(std::string_view logical_path, std::string& out);

}  // namespace game
