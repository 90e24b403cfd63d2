// AssetIndex: the packaged pictures and sounds by the logical paths the game names ("Assets/UI/Icons/Coins.png"),
// read once from Assets/asset_index.json and Assets/audio_index.json under the data root, which the asset
// generator writes (docs/assets.md). It says which file a path stands for and lists the pictures of a directory,
// the listing behind random item icons and the look pickers. Immutable after construction; a service object.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetIndex {
public:
    // Reads both indexes under `data_root`; a missing or damaged index logs one warning and adds nothing.
    explicit AssetIndex(std::filesystem::path data_root);

    // The canonical form of a logical path: doubled slashes collapse ("Sword//Sword1.png", as directory constants
    // ending in "/" plus "/" + name give). Empty for what may not leave the data root: absolute paths, "." or ".."
    // segments, '\\' or ':'.
    static std::optional<std::string> normalize(std::string_view logical);

    const std::filesystem::path& root() const { return root_; }
    // The file of a picture (under the root) or a sound (where its index says); empty when the path names neither
    // or is unsafe.
    std::filesystem::path resolve(std::string_view logical) const;
    bool exists(std::string_view logical) const { return !resolve(logical).empty(); }

    // The logical paths of the pictures directly in `dir` (with or without its trailing slash), sorted with
    // numbers compared by value ("2.png" before "10.png"); empty for an unknown or unsafe directory.
    std::vector<std::string> list_directory(std::string_view dir) const;
    // Whether any picture lies in `dir` or below it.
    bool has_directory(std::string_view dir) const;

    std::size_t picture_count() const { return pictures_.size(); }
    std::size_t sound_count() const { return sounds_.size(); }

    // Name order with digit runs compared as numbers; ties fall back to byte order so the order is total.
    static bool natural_less(std::string_view a, std::string_view b);

private:
    using Table = std::map<std::string, std::filesystem::path, std::less<>>;

    void read_index(const std::string& file_name, const char* section, bool files_under_root, Table& into);

    std::filesystem::path root_;
    Table pictures_;  // logical path → file
    Table sounds_;
    std::map<std::string, std::vector<std::string>, std::less<>> directories_;  // "a/b/" → its pictures, sorted
};

}  // namespace engine
