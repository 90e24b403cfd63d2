/*
 * Wraps an asset index in a callable that lists a directory, keeping only what follows the last
 * slash of each name.
 */
#include "game/items/asset_directory.h"

#include "engine/assets/asset_index.h"

namespace game {

AssetDirectory index_asset_directory(const engine::AssetIndex& index) {
    return [&index](const std::string& directory) {
        std::vector<std::string> names;
        for (const std::string& logical : index.list_directory(directory))
            names.push_back(logical.substr(logical.rfind('/') + 1));
        return names;
    };
}

}  // namespace game
