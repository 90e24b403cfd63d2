/*
 * Loads the packaged picture and sound indexes into tables and answers path lookups from them. The
 * constructor fills one table from each JSON file, then groups the picture keys by directory and
 * sorts each group once, so later queries only read. Keys are normalized when stored and paths
 * again when asked for, so both sides meet in one spelling. An entry that fails the checks is
 * logged and skipped, and the rest of the index still loads.
 */
#include "engine/assets/asset_index.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/scene/scene_file.h"

namespace engine {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The directory part of a logical path, with its trailing slash ("" for a file at the root).
std::string_view parent_of(std::string_view logical) {
    const std::size_t slash = logical.rfind('/');
    return slash == std::string_view::npos ? std::string_view{} : logical.substr(0, slash + 1);
}

}  // namespace

AssetIndex::AssetIndex(std::filesystem::path data_root) : root_(std::move(data_root)) {
    read_index("asset_index.json", "pictures", true, pictures_);
    read_index("audio_index.json", "sounds", false, sounds_);
    for (const auto& entry : pictures_) {
        const std::string& logical = entry.first;
        directories_[std::string(parent_of(logical))].push_back(logical);
    }
    // Map order is byte order, which puts "10.png" before "2.png", so each list needs its own
    // sort.
    for (auto& [dir, list] : directories_) std::sort(list.begin(), list.end(), natural_less);
}

void AssetIndex::read_index(const std::string& file_name, const char* section, bool files_under_root, Table& into) {
    const std::filesystem::path file = root_ / "Assets" / file_name;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log_warn("资源索引缺失: {}", file.string());
        return;
    }
    // With exceptions off, malformed text gives a discarded value that is not an object, so it
    // takes the same warning path as a missing section.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    const auto entries = json.is_object() ? json.find(section) : json.end();
    if (entries == json.end() || !entries->is_object()) {
        log_warn("资源索引无法读取: {}", file.string());
        return;
    }
    for (const auto& [key, value] : entries->items()) {
        const std::optional<std::string> logical = normalize(key);
        // A picture's file is a logical-style path under the root; a sound's may lie outside it (Flare's folder).
        const bool usable = value.is_string() && !value.get_ref<const std::string&>().empty() &&
                            (!files_under_root || SceneLoader::is_safe_path(value.get_ref<const std::string&>()));
        if (!logical || !usable) {
            log_warn("资源索引 {} 中的条目无效: \"{}\"", file_name, key);
            continue;
        }
        const std::filesystem::path target(value.get_ref<const std::string&>());
        // Two keys may normalize to one path and the later one wins: "a//b.png" is visited before
        // "a/b.png", so the second entry's file is kept. Relative targets are joined to the root.
        into.insert_or_assign(*logical, files_under_root || target.is_relative() ? root_ / target : target);
    }
}

std::optional<std::string> AssetIndex::normalize(std::string_view logical) {
    // Only interior slashes collapse: a leading one makes the path absolute and a trailing one is a directory's.
    if (!logical.empty() && logical.front() == '/') return std::nullopt;
    std::string out;
    out.reserve(logical.size());
    // A leading slash was refused above, so out already holds a character whenever out.back() is
    // read.
    for (char c : logical)
        if (c != '/' || out.back() != '/') out.push_back(c);
    // The final slash is left out of the check only: "a//b/" is checked as "a/b" and returned as
    // "a/b/".
    const std::string_view checked =
        !out.empty() && out.back() == '/' ? std::string_view(out).substr(0, out.size() - 1) : std::string_view(out);
    if (!SceneLoader::is_safe_path(checked)) return std::nullopt;
    return out;
}

std::filesystem::path AssetIndex::resolve(std::string_view logical) const {
    const std::optional<std::string> key = normalize(logical);
    if (!key) return {};
    if (auto it = pictures_.find(*key); it != pictures_.end()) return it->second;
    if (auto it = sounds_.find(*key); it != sounds_.end()) return it->second;
    return {};
}

std::vector<std::string> AssetIndex::list_directory(std::string_view dir) const {
    std::optional<std::string> key = normalize(dir);
    if (!key) return {};
    if (key->back() != '/') key->push_back('/');
    // Keys are direct parents, so a directory that holds just subdirectories gives an empty list
    // here while has_directory accepts it.
    const auto it = directories_.find(*key);
    return it == directories_.end() ? std::vector<std::string>{} : it->second;
}

bool AssetIndex::has_directory(std::string_view dir) const {
    std::optional<std::string> key = normalize(dir);
    if (!key) return false;
    if (key->back() != '/') key->push_back('/');
    // Directories are keyed by their full path, so the first key at or after the prefix tells.
    const auto it = directories_.lower_bound(*key);
    // The slash in the prefix matters: for "a/b", the key "a/b/c/" matches and "a/bc/" does not.
    return it != directories_.end() && it->first.starts_with(*key);
}

bool AssetIndex::natural_less(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (is_digit(a[i]) && is_digit(b[j])) {
            // Compare the two numbers by value: without leading zeros, the longer one is larger.
            std::size_t i_end = i, j_end = j;
            while (i_end < a.size() && is_digit(a[i_end])) ++i_end;
            while (j_end < b.size() && is_digit(b[j_end])) ++j_end;
            // At least one digit stays, so "000" becomes "0".
            std::size_t i_start = i, j_start = j;
            while (i_start + 1 < i_end && a[i_start] == '0') ++i_start;
            while (j_start + 1 < j_end && b[j_start] == '0') ++j_start;
            const std::string_view x = a.substr(i_start, i_end - i_start), y = b.substr(j_start, j_end - j_start);
            // Lengths decide before digits do, so no run is converted and none can overflow: "2"
            // has one digit and "10" two, which puts "img2.png" first.
            if (x.size() != y.size()) return x.size() < y.size();
            if (x != y) return x < y;
            i = i_end;
            j = j_end;
        } else {
            if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
            ++i;
            ++j;
        }
    }
    // At least one name is used up here; with "a01" and "a1" both are, and byte order puts "a01"
    // first.
    if (a.size() - i != b.size() - j) return a.size() - i < b.size() - j;
    return a < b;
}

}  // namespace engine
