/*
 * Turns scene files into node trees. instantiate checks the path, then instantiate_in and build
 * call each other: build makes one node, lays the file's values over it and descends into its
 * children, while a node that names an instance goes back through instantiate_in with the same
 * stack of open files. Parsed documents stay in cache_, and properties_ is keyed by addresses
 * inside them, so both must be emptied together. A node that cannot be made is logged and dropped
 * with its subtree; its siblings still load.
 */
#include "engine/scene/scene_file.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"
#include "engine/scene/node_classes.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* NODE_KEYS[] = {"name",   "class",       "script",   "properties",
                                     "groups", "unique_name", "children", "instance"};

// Reads a file's parse error without exceptions: every event is accepted, the error is recorded.
struct ErrorSax {
    std::string message;
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(Json::number_integer_t) { return true; }
    bool number_unsigned(Json::number_unsigned_t) { return true; }
    bool number_float(Json::number_float_t, const Json::string_t&) { return true; }
    bool string(Json::string_t&) { return true; }
    bool binary(Json::binary_t&) { return true; }
    bool start_object(std::size_t) { return true; }
    bool key(Json::string_t&) { return true; }
    bool end_object() { return true; }
    bool start_array(std::size_t) { return true; }
    bool end_array() { return true; }
    // Returning false stops the parser at the first error. The text is copied out because the
    // exception belongs to the parser.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
        message = ex.what();
        return false;
    }
};

// Recurses through lists and objects, so the Variant has the same nesting as the JSON. Null has no
// case of its own and ends in the default branch as a default-constructed Variant.
Variant to_variant(const Json& j) {
    switch (j.type()) {
        case Json::value_t::boolean:
            return j.get<bool>();
        case Json::value_t::number_integer:
            return static_cast<long long>(j.get<std::int64_t>());
        // The parser stores non-negative integers as unsigned. 5 becomes the long long 5, but
        // 9223372036854775808, one above the int64 maximum, would turn negative in a long long and
        // so becomes a double, at the price of exactness.
        case Json::value_t::number_unsigned: {
            const auto u = j.get<std::uint64_t>();
            if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                return static_cast<long long>(u);
            return static_cast<double>(u);
        }
        case Json::value_t::number_float:
            return j.get<double>();
        case Json::value_t::string:
            return j.get<std::string>();
        case Json::value_t::array: {
            std::vector<Variant> items;
            items.reserve(j.size());
            for (const Json& item : j) items.push_back(to_variant(item));
            return make_list(std::move(items));
        }
        case Json::value_t::object: {
            MapPtr map = make_map();
            for (const auto& [k, v] : j.items()) map->set(k, to_variant(v));
            return map;
        }
        default:
            return Variant();
    }
}

// "Scene/UI/Popup" gives "Popup"; a path without a slash comes back whole.
std::string last_segment(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

const char* json_kind(const Json& j) { return j.type_name(); }

// An empty parent path means the node is a file's root, so no leading slash is written.
std::string path_below(const std::string& parent_path, const std::string& name) {
    return parent_path.empty() ? name : parent_path + "/" + name;
}

// The name the file gives a node; a file's root without one is named after the file.
std::string name_in_file(const Json& node_json, const std::string& file, const std::string& parent_path, bool is_root) {
    std::string name;
    if (auto it = node_json.find("name"); it != node_json.end()) {
        if (it->is_string())
            name = it->get<std::string>();
        else
            log_warn("场景 {}: {} 下节点的 name 必须是文本", file, parent_path.empty() ? "/" : parent_path);
    }
    // A name of the wrong type was logged above and left empty, so a root still gets the file's
    // name here. Other nodes return "" and build decides what to call them.
    if (name.empty() && is_root) name = last_segment(file);
    return name;
}

void warn_unknown_keys(const Json& node_json, const std::string& file, const std::string& node_path) {
    for (const auto& [key, value] : node_json.items())
        if (std::find(std::begin(NODE_KEYS), std::end(NODE_KEYS), key) == std::end(NODE_KEYS))
            log_warn("场景 {}: 节点 {} 的键 \"{}\" 未知, 已忽略", file, node_path, key);
}

// False when the key is absent, or (with a line) when it is not text.
bool text_key(const Json& node_json, const char* key, const std::string& file, const std::string& node_path,
              std::string& out) {
    // out is written on success alone, so a default the caller put there survives an absent or
    // wrongly typed key.
    auto it = node_json.find(key);
    if (it == node_json.end()) return false;
    if (!it->is_string()) {
        log_warn("场景 {}: 节点 {} 的 {} 必须是文本", file, node_path, key);
        return false;
    }
    out = it->get<std::string>();
    return true;
}

void set_unique_name(Node& node, const Json& node_json, const std::string& file, const std::string& node_path) {
    auto it = node_json.find("unique_name");
    if (it == node_json.end()) return;
    if (it->is_boolean())
        node.set_unique_name(it->get<bool>());
    else
        log_warn("场景 {}: 节点 {} 的 unique_name 必须是 true 或 false", file, node_path);
}

void add_groups(Node& node, const Json& node_json, const std::string& file, const std::string& node_path) {
    auto it = node_json.find("groups");
    if (it == node_json.end()) return;
    if (!it->is_array()) {
        log_warn("场景 {}: 节点 {} 的 groups 必须是文本列表", file, node_path);
        return;
    }
    // A bad entry costs just itself; the remaining groups are still joined.
    for (const Json& g : *it) {
        if (g.is_string())
            node.add_to_group(g.get<std::string>());
        else
            log_warn("场景 {}: 节点 {} 的组名必须是文本", file, node_path);
    }
}

}  // namespace

SceneLoader::SceneLoader(std::filesystem::path root, const NodeClasses& classes)
    : root_(std::move(root)), classes_(classes) {}

SceneLoader::~SceneLoader() = default;

bool SceneLoader::is_safe_path(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    // The length 3 is given because the set contains a NUL, at which a plain C string would end.
    if (path.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos) return false;
    std::size_t start = 0;
    // The bound is <= so that a trailing slash is caught: for "a/" the second round starts at 2,
    // the size, and finds an empty segment. For "a/b" the segments are "a" and "b", then start is
    // 4 and the loop ends.
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view seg = path.substr(start, slash - start);
        if (seg.empty() || seg == "." || seg == "..") return false;
        start = slash + 1;
    }
    return true;
}

std::filesystem::path SceneLoader::file_of(std::string_view path) const {
    if (!is_safe_path(path)) return {};
    // The extension is appended to the text, not set through the path, so a dot in a name
    // survives: "a.b" becomes "a.b.json".
    return root_ / (std::string(path) + ".json");
}

bool SceneLoader::exists(std::string_view path) const {
    const std::filesystem::path file = file_of(path);
    std::error_code ec;
    // The error_code overload answers false on a file system error where the other one would
    // throw.
    return !file.empty() && std::filesystem::is_regular_file(file, ec);
}

std::unique_ptr<Node> SceneLoader::instantiate(std::string_view path) {
    if (!is_safe_path(path)) {
        log_warn("场景路径不安全, 拒绝加载: \"{}\"", path);
        return nullptr;
    }
    // Holds the files being built on the current branch, outermost first. Each call starts with an
    // empty one, so separate loads do not see each other.
    std::vector<std::string> stack;
    return instantiate_in(std::string(path), stack);
}

// Returns the shared document, or nullptr after one log line. Failures are not cached, so a file
// that was missing or broken is read again on the next request.
std::shared_ptr<const SceneLoader::Json> SceneLoader::load(const std::string& path) {
    if (auto it = cache_.find(path); it != cache_.end()) return it->second;
    const std::filesystem::path file = file_of(path);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log_warn("没有场景文件 {} ({})", path, file.string());
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    const std::string content = text.str();
    // The false turns exceptions off: broken text yields a discarded value, which carries no
    // reason.
    auto doc = std::make_shared<Json>(Json::parse(content, nullptr, false));
    if (doc->is_discarded()) {
        // A second pass over the same text, made only after a failure, to obtain the message for
        // the log.
        ErrorSax sax;
        Json::sax_parse(content, &sax);
        log_warn("场景文件 {} 不是有效的 JSON: {}", path, sax.message);
        return nullptr;
    }
    if (!doc->is_object()) {
        log_warn("场景文件 {} 的根必须是一个节点对象, 实为 {}", path, json_kind(*doc));
        return nullptr;
    }
    // properties_of keys its table by addresses inside this document, so the entry has to stay in
    // place until clear_cache drops both tables.
    cache_.emplace(path, doc);
    return doc;
}

std::unique_ptr<Node> SceneLoader::instantiate_in(const std::string& path, std::vector<std::string>& stack) {
    // Stops endless recursion. If A instances B and B instances A, the stack is [A, B] when A is
    // asked for again, so that inner node is skipped and B is named as the one that asked. Two
    // siblings instancing the same file are fine, since the first is popped before the second
    // starts.
    if (std::find(stack.begin(), stack.end(), path) != stack.end()) {
        log_warn("场景 {} 实例化了它自己 (经由 {}), 已跳过", path, stack.back());
        return nullptr;
    }
    // This shared pointer holds the document for the whole build, which passes references into it
    // all the way down.
    const std::shared_ptr<const Json> doc = load(path);
    if (!doc) return nullptr;
    stack.push_back(path);
    std::unique_ptr<Node> root = build(*doc, path, nullptr, "", true, stack);
    stack.pop_back();
    // Set on the root of each file, so an instanced node carries the path of its own file, not of
    // the file that instances it.
    if (root) root->set_scene_file_path(path);
    return root;
}

const std::vector<std::pair<std::string, Variant>>& SceneLoader::properties_of(const Json& properties) {
    // The address serves as the key, so the argument must be the object inside the cached
    // document, not a copy of it. The returned reference survives later insertions, because
    // unordered_map does not move its elements, but not clear_cache.
    if (auto it = properties_.find(&properties); it != properties_.end()) return it->second;
    std::vector<std::pair<std::string, Variant>> values;
    // ordered_json keeps the order of the file, so properties are later assigned in the order they
    // were written.
    for (const auto& [key, value] : properties.items()) values.emplace_back(key, to_variant(value));
    return properties_.emplace(&properties, std::move(values)).first->second;
}

// Builds one node and its subtree; nullptr means the node was skipped. The order matters: the node
// must exist before anything is laid over it, and children come last, when their parent is already
// named and configured.
std::unique_ptr<Node> SceneLoader::build(const Json& node_json, const std::string& file, Node* owner,
                                         const std::string& parent_path, bool is_root,
                                         std::vector<std::string>& stack) {
    // The name first, so every later line can say which node it is about.
    std::string name = name_in_file(node_json, file, parent_path, is_root);
    warn_unknown_keys(node_json, file, path_below(parent_path, name));

    std::unique_ptr<Node> node = create_node(node_json, file, path_below(parent_path, name), stack);
    if (!node) return nullptr;
    // An unnamed node is left alone here, so an instance keeps the name its own file gave it.
    if (!name.empty()) node->set_name(name);
    // Used for log paths and the children's paths only; the node itself is not renamed.
    if (name.empty()) name = node->class_info().name();
    const std::string node_path = path_below(parent_path, name);
    // A file's root is built without an owner. When that file is an instance, the outer build sets
    // one here, so the instanced root belongs to the outer scene while its inner nodes keep their
    // own.
    if (owner) node->set_owner(owner);

    // For an instance, the inner file's values are already in place, so the outer file's values
    // are assigned later and override them.
    set_unique_name(*node, node_json, file, node_path);
    set_properties(*node, node_json, file, node_path);
    add_groups(*node, node_json, file, node_path);
    // Children of a file's root belong to that root's scene; deeper ones to the same owner.
    add_children(*node, node_json, file, is_root ? node.get() : owner, node_path, stack);
    return node;
}

std::unique_ptr<Node> SceneLoader::create_node(const Json& node_json, const std::string& file,
                                               const std::string& node_path, std::vector<std::string>& stack) {
    std::string instance;
    // An instance takes precedence over a class. If the key is present but not text, text_key logs
    // it and the node is built from its class instead.
    if (text_key(node_json, "instance", file, node_path, instance))
        return instance_node(node_json, instance, file, node_path, stack);
    return class_node(node_json, file, node_path);
}

std::unique_ptr<Node> SceneLoader::instance_node(const Json& node_json, const std::string& instance,
                                                 const std::string& file, const std::string& node_path,
                                                 std::vector<std::string>& stack) {
    if (node_json.contains("class") || node_json.contains("script"))
        log_warn("场景 {}: 节点 {} 是实例, 它的 class/script 被忽略", file, node_path);
    // Paths written inside a file are held to the same rule as those passed to instantiate.
    if (!is_safe_path(instance)) {
        log_warn("场景 {}: 节点 {} 的实例路径不安全: \"{}\"", file, node_path, instance);
        return nullptr;
    }
    // Passing the same stack on is what lets instantiate_in notice a cycle that runs through
    // several files.
    std::unique_ptr<Node> node = instantiate_in(instance, stack);
    if (!node) log_warn("场景 {}: 节点 {} 的实例 {} 无法加载, 节点已跳过", file, node_path, instance);
    return node;
}

std::unique_ptr<Node> SceneLoader::class_node(const Json& node_json, const std::string& file,
                                              const std::string& node_path) {
    // The default for a node without a usable "class"; text_key leaves it untouched in that case.
    std::string class_name = "Node";
    std::string script;
    text_key(node_json, "class", file, node_path, class_name);
    const bool has_script = text_key(node_json, "script", file, node_path, script);
    const ClassInfo* class_info = classes_.class_info_of(class_name);
    if (!class_info) {
        log_warn("场景 {}: 节点 {} 的类 {} 未知, 节点已跳过", file, node_path, class_name);
        return nullptr;
    }
    if (!has_script) return classes_.create(class_name);
    const ClassInfo* script_info = classes_.class_info_of(script);
    if (!script_info) {
        log_warn("场景 {}: 节点 {} 的脚本 {} 未注册, 节点已跳过", file, node_path, script);
        return nullptr;
    }
    // Compares against the ClassInfo's own name, not the text in the file, because several
    // registered names can share one ClassInfo. A behaviour class that reports Node2D's info
    // therefore fits a node whose class is Node2D.
    if (!script_info->is_a(class_info->name())) {
        log_warn("场景 {}: 节点 {} 的脚本 {} 不是 {} 的子类, 节点已跳过", file, node_path, script, class_name);
        return nullptr;
    }
    // Only the script's class is created. It derives from the declared class, which served as a
    // check.
    return classes_.create(script);
}

void SceneLoader::set_properties(Node& node, const Json& node_json, const std::string& file,
                                 const std::string& node_path) {
    auto it = node_json.find("properties");
    if (it == node_json.end()) return;
    if (!it->is_object()) {
        log_warn("场景 {}: 节点 {} 的 properties 必须是对象", file, node_path);
        return;
    }
    // Each property stands alone: one that is unknown or of the wrong kind is logged and the next
    // is still assigned.
    for (const auto& [key, v] : properties_of(*it)) {
        switch (assign_property(node, node.class_info(), key, v)) {
            case PropertyResult::OK:
                break;
            case PropertyResult::UNKNOWN:
                log_warn("场景 {}: 节点 {} ({}) 没有属性 \"{}\", 已忽略", file, node_path, node.class_info().name(),
                         key);
                break;
            case PropertyResult::WRONG_KIND:
                log_warn("场景 {}: 节点 {} 的属性 \"{}\" 不接受 {}, 已忽略", file, node_path, key, v.describe());
                break;
        }
    }
}

void SceneLoader::add_children(Node& node, const Json& node_json, const std::string& file, Node* child_owner,
                               const std::string& node_path, std::vector<std::string>& stack) {
    auto it = node_json.find("children");
    if (it == node_json.end()) return;
    if (!it->is_array()) {
        log_warn("场景 {}: 节点 {} 的 children 必须是列表", file, node_path);
        return;
    }
    for (const Json& c : *it) {
        if (!c.is_object()) {
            log_warn("场景 {}: 节点 {} 的子节点必须是对象", file, node_path);
            continue;
        }
        // The child's whole subtree is complete before it is attached. A null child was already
        // logged further down, so it is passed over and the others keep their order.
        if (std::unique_ptr<Node> child = build(c, file, child_owner, node_path, false, stack))
            node.add_child(std::move(child));
    }
}

}  // namespace engine
