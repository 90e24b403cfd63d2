// Reads a whole file into memory as bytes. A plain function; the caller owns the text.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

// False when the file cannot be opened or read to its end; `out` then holds what was read, if anything.
bool read_file(const std::filesystem::path& file, std::string& out);

}  // namespace engine
