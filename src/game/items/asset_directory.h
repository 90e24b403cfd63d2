// AssetDirectory: the listing of a packaged picture directory, as the item generator needs it to draw an icon.
// Pictures are known by their logical names ("Bow1.png"), whatever file the build generated for them
// ("Bow1.svg"). A plain callable, so tests hand the generator a fixed listing.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace game {

// The picture names in `directory` (a path under the data root such as "Assets/Texture/Icons/Bows/"), sorted;
// empty when there are none.
using AssetDirectory = std::function<std::vector<std::string>(const std::string& directory)>;

// Lists the files under `data_root`: a generated ".svg" stands for the ".png" of the same name that the game
// names, a ".png" for itself; other files are not pictures. A missing directory lists nothing.
AssetDirectory file_asset_directory(std::filesystem::path data_root);

}  // namespace game
