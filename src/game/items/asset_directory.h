// AssetDirectory: the listing of a packaged picture directory, as the item generator needs it to draw an icon.
// Pictures are known by their logical names ("Bow1.png"), whatever file the build generated for them
// ("Bow1.svg"). A plain callable, so tests hand the generator a fixed listing.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class AssetIndex;
}

namespace game {

// The picture names in `directory` (a path under the data root such as "Assets/Texture/Icons/Bows/"), sorted;
// empty when there are none.
using AssetDirectory = std::function<std::vector<std::string>(const std::string& directory)>;

// The names the asset index lists in a directory; `index` must outlive the listing.
AssetDirectory index_asset_directory(const engine::AssetIndex& index);

}  // namespace game
