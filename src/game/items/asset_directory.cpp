#include "game/items/asset_directory.h"

#include <set>
#include <system_error>

namespace game {

AssetDirectory file_asset_directory(std::filesystem::path data_root) {
    return [root = std::move(data_root)](const std::string& directory) {
        std::set<std::string> names;
        std::error_code error;
        for (std::filesystem::directory_iterator it(root / directory, error), end; !error && it != end;
             it.increment(error)) {
            if (!it->is_regular_file(error)) continue;
            const std::filesystem::path& file = it->path();
            const std::string extension = file.extension().string();
            if (extension == ".svg")
                names.insert(file.stem().string() + ".png");
            else if (extension == ".png")
                names.insert(file.filename().string());
        }
        return std::vector<std::string>(names.begin(), names.end());
    };
}

}  // namespace game
