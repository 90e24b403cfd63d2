// Node: the element of the scene tree. A node owns its children (std::unique_ptr); the root is owned by the
// SceneTree and a detached node by whoever holds its unique_ptr. Nodes also own the coroutines they start.
// Destroy nodes that are in a tree with queue_free(): the sweep at the end of the frame is the one safe point.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/class_info.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/scene/wait.h"

namespace engine {

struct InputEvent;

class SceneTree;
class Tween;

// Outcome of assigning a by-name property; the scene loader reports each kind with the file and key.
enum class PropertyResult { OK, UNKNOWN, WRONG_KIND };
// Fits a value to a property kind: [x, y] lists become Vec2, integers become reals, integral reals become
// integers, texts given to list properties must read as colours. False when it does not fit.
bool fit_variant_to_kind(const Variant& value, VariantKind kind, Variant& out);
// Assigns through the property's rule after fitting the value.
PropertyResult assign_property(Object& object, const ClassInfo& info, std::string_view name, const Variant& value);

class Node : public Object {
public:
    Node();
    explicit Node(std::string name);
    ~Node() override;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static const ClassInfo& static_class_info();
    virtual const ClassInfo& class_info() const { return static_class_info(); }
    bool is_class(std::string_view class_name) const { return class_info().is_a(class_name); }
    // Nothing for an unknown property.
    Variant get(std::string_view property) const;
    // False (and a log line) for an unknown property or a value of the wrong kind.
    bool set(std::string_view property, const Variant& value);

    // --- names and structure
    const std::string& get_name() const { return name_; }
    // A name taken by a sibling gets a number suffix ("Enemy" -> "Enemy2"); '/' and '%' become '_'.
    void set_name(const std::string& name);
    Node* get_parent() const { return parent_; }
    std::size_t get_child_count() const { return children_.size(); }
    Node* get_child(std::size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    std::vector<Node*> get_children() const;
    // Position among the siblings; -1 without a parent.
    int get_index() const;

    // Joins at once (enter_tree, then ready, when this node is in a tree). Gives the added node, or nullptr
    // when refused (null, or a node that already has a parent).
    Node* add_child(std::unique_ptr<Node> child);
    template <class T>
    requires(std::is_base_of_v<Node, T> && !std::is_same_v<T, Node>) T* add_child(std::unique_ptr<T> child) {
        return static_cast<T*>(add_child(std::unique_ptr<Node>(std::move(child))));
    }
    // Joins at the end of the current frame (at once when this node is in no tree); dropped if this node died.
    void add_child_deferred(std::unique_ptr<Node> child);
    // Detaches (exit_tree first) and hands the child back; nullptr if it is not a child of this node.
    std::unique_ptr<Node> remove_child(Node* child);
    void move_child(Node* child, std::size_t index);

    // First node of that name below this one, depth first (direct children only when not recursive).
    Node* find_child(std::string_view name, bool recursive = true) const;
    // "A/B", "../Sibling", "." , "/root/Main/A" from the tree's root, "%Name" or "%Name/Child" for a
    // unique name of this node's scene. nullptr when anything on the way is missing.
    Node* get_node(std::string_view path) const;
    template <class T>
    T* get_node_as(std::string_view path) const {
        return dynamic_cast<T*>(get_node(path));
    }
    bool has_node(std::string_view path) const { return get_node(path) != nullptr; }
    bool is_ancestor_of(const Node* node) const;
    // "/root/Main/Enemy" inside a tree, "Main/Enemy" (from the topmost ancestor) outside.
    std::string get_path() const;

    bool is_inside_tree() const { return tree_ != nullptr; }
    SceneTree* get_tree() const { return tree_; }

    // --- scene ownership and unique names
    // The root of the scene instance this node was loaded into (nullptr for nodes made in code and for the
    // root of a top-level instance). "%Name" finds a unique-named node owned by this node (when it is a scene
    // root), else one owned by this node's owner: the names of the scene the node belongs to.
    Node* get_owner() const { return owner_.get(); }
    void set_owner(Node* owner);
    bool is_unique_name() const { return unique_name_; }
    void set_unique_name(bool unique);
    const std::string& get_scene_file_path() const { return scene_file_path_; }
    void set_scene_file_path(std::string path) { scene_file_path_ = std::move(path); }

    // --- groups (membership counts in the tree while the node is inside it)
    void add_to_group(const std::string& group);
    void remove_from_group(const std::string& group);
    bool is_in_group(std::string_view group) const;
    const std::vector<std::string>& get_groups() const { return groups_; }

    // --- lifecycle
    virtual void enter_tree() {}
    // Once, the first time the node enters a tree, after its children's ready().
    virtual void ready() {}
    virtual void exit_tree() {}
    // The defaults mark the node as not needing the pass, so the tree stops calling it: most nodes (pictures,
    // shapes, markers) override neither, and a field holds hundreds of them.
    virtual void process(double /*delta*/) { process_unused_ = true; }
    virtual void physics_process(double /*delta*/) { physics_unused_ = true; }
    // Input that no interface control took; set event.handled to stop it going further.
    virtual void unhandled_input(InputEvent& /*event*/) {}

    void set_process(bool enabled);
    bool is_processing() const { return process_enabled_; }
    void set_physics_process(bool enabled);
    bool is_physics_processing() const { return physics_enabled_; }
    // Lower runs first; equal priorities keep tree order.
    void set_process_priority(int priority);
    int get_process_priority() const { return process_priority_; }
    bool is_node_ready() const { return ready_done_; }

    Signal<Node> tree_entered;
    Signal<Node> became_ready;
    Signal<Node> tree_exiting;  // before the node and its (already exited) children leave
    Signal<Node> tree_exited;

    // --- end of frame
    // Removed and destroyed (with its subtree) at the end of the frame; until then it stays in the tree and its
    // groups. Twice is harmless. Outside a tree the node is only marked, and freed at the end of the first
    // frame of a tree it enters.
    void queue_free();
    bool is_queued_for_deletion() const { return queued_for_deletion_; }
    // Runs at the end of the current frame unless this node died first. Needs a tree (logged otherwise).
    void call_deferred(std::function<void()> call);

    // --- coroutines, waits and tweens
    // Keeps and runs the coroutine (until its first wait, at once). Pending coroutines are destroyed, never
    // resumed, when the node is destroyed.
    void start(Task task);
    std::size_t get_task_count() const { return tasks_.size(); }
    SecondsWait wait(double seconds) const;
    // A tween of this node's tree that dies with this node and stands still while it is out of the tree.
    std::shared_ptr<Tween> create_tween();

protected:
    // Hooks of the built-in classes, run before the overridable virtual of the same moment, so subclasses
    // overriding ready() and friends need not call the base.
    virtual void engine_enter_tree() {}
    virtual void engine_ready() {}
    virtual void engine_exit_tree() {}

private:
    friend class SceneTree;
    friend struct Task::promise_type;

    void forget_task(std::coroutine_handle<> handle);
    std::string unique_child_name(const std::string& wanted, const Node* except) const;
    Node* child_by_name(std::string_view name) const;
    void index_child(Node* child);
    void unindex_child(Node* child);
    Node* find_unique(std::string_view name) const;
    void register_unique();
    void unregister_unique();

    void propagate_enter(SceneTree* tree);
    void propagate_ready();
    void propagate_exit();
    void attach(std::unique_ptr<Node> child);

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    // Name lookup for nodes with many children (projectile holders); built past a size.
    std::unique_ptr<std::unordered_map<std::string, Node*>> child_index_;
    SceneTree* tree_ = nullptr;

    WeakRef<Node> owner_;
    bool unique_name_ = false;
    std::unordered_map<std::string, WeakRef<Node>> unique_nodes_;  // as a scope: its %Names
    std::string scene_file_path_;

    std::vector<std::string> groups_;

    bool ready_done_ = false;
    bool exiting_ = false;
    bool queued_for_deletion_ = false;
    bool process_enabled_ = true;
    bool physics_enabled_ = true;
    bool process_unused_ = false;  // its class keeps the default process(): the tree need not call it
    bool physics_unused_ = false;
    int process_priority_ = 0;
    int process_slot_ = -1;  // index in the tree's process list
    int physics_slot_ = -1;

    std::vector<Task::Handle> tasks_;
};

}  // namespace engine
