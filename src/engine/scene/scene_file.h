// SceneLoader: builds node trees from the scene files under a resource root ("Scene/UI/Popup" names
// <root>/Scene/UI/Popup.json). A service object holding the root and a cache of parsed files; the trees it
// builds belong to the caller. Mistakes in a file are logged with the file and the key, never thrown.
#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

class NodeClasses;

class SceneLoader {
public:
    SceneLoader(std::filesystem::path root, const NodeClasses& classes);
    ~SceneLoader();
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    const std::filesystem::path& root() const { return root_; }

    // Relative, '/'-separated, no empty, "." or ".." segments, no '\\' or ':': outside input reads nothing
    // beyond the root.
    static bool is_safe_path(std::string_view path);
    // The file a logical path names; empty for an unsafe path.
    std::filesystem::path file_of(std::string_view path) const;
    bool exists(std::string_view path) const;

    // A new tree, or nullptr and one log line when the path is unsafe, names no file or the file is not a
    // JSON object. Unknown classes skip their node (and subtree); unknown keys and properties are ignored.
    std::unique_ptr<Node> instantiate(std::string_view path);
    // Files are parsed once; this forgets them (after editing files at run time).
    void clear_cache() {
        properties_.clear();
        cache_.clear();
    }

private:
    using Json = nlohmann::ordered_json;

    std::shared_ptr<const Json> load(const std::string& path);
    std::unique_ptr<Node> instantiate_in(const std::string& path, std::vector<std::string>& stack);
    std::unique_ptr<Node> build(const Json& node_json, const std::string& file, Node* owner,
                                const std::string& parent_path, bool is_root, std::vector<std::string>& stack);
    // The steps of build: the node itself (from an instance, or from its class and script), then what the
    // file lays over it.
    std::unique_ptr<Node> create_node(const Json& node_json, const std::string& file, const std::string& node_path,
                                      std::vector<std::string>& stack);
    std::unique_ptr<Node> instance_node(const Json& node_json, const std::string& instance, const std::string& file,
                                        const std::string& node_path, std::vector<std::string>& stack);
    std::unique_ptr<Node> class_node(const Json& node_json, const std::string& file, const std::string& node_path);
    void set_properties(Node& node, const Json& node_json, const std::string& file, const std::string& node_path);
    void add_children(Node& node, const Json& node_json, const std::string& file, Node* child_owner,
                      const std::string& node_path, std::vector<std::string>& stack);

    std::filesystem::path root_;
    const NodeClasses& classes_;
    // A node's property values, converted once from the cached file they stand in (keyed by the address of
    // its "properties" object, which lives as long as the file's cache entry). Containers among them are
    // shared by every instance: nodes read them, and one that wants to change one copies it first.
    const std::vector<std::pair<std::string, Variant>>& properties_of(const Json& properties);

    std::unordered_map<std::string, std::shared_ptr<const Json>> cache_;
    std::unordered_map<const Json*, std::vector<std::pair<std::string, Variant>>> properties_;
};

}  // namespace engine
