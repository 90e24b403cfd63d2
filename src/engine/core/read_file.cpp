#include "engine/core/read_file.h"

#include <exception>
#include <fstream>
#include <iterator>

namespace engine {

bool read_file(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    // A read error (a folder in the file's place) throws from inside the stream buffer.
    try {
        out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception&) {
        return false;
    }
    return !in.bad();
}

}  // namespace engine
