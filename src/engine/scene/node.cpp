/*
 * Keeps the node tree together: ownership, sibling and unique names, property access, lifecycle
 * notifications, groups and coroutines. A parent owns its children through unique_ptr, while
 * owners and unique names are held as weak references. add_child links first and then, inside a
 * tree, runs enter from the top down and ready from the bottom up; remove_child runs exit from the
 * bottom up before it unlinks. Handlers run in the middle of these walks and may change the tree,
 * so the code after them checks parent_ and tree_ again.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/color.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/tween.h"

namespace engine {

namespace {

// Past this many children a node keeps a name index, so adding the hundredth "Arrow" stays cheap.
constexpr std::size_t CHILD_INDEX_THRESHOLD = 32;

// get_node splits paths at '/', reads a leading '%' as a unique name and treats "." and ".." as
// steps, so a name holding these could not be reached by path. "a/b" becomes "a_b".
std::string clean_name(std::string name) {
    for (char& c : name)
        if (c == '/' || c == '%') c = '_';
    if (name == "." || name == "..") name = "_";
    return name;
}

}  // namespace

// Fits a value to a property's declared kind; `out` is written only on success. A property of kind
// NIL takes a value of any kind unchanged.
bool fit_variant_to_kind(const Variant& in, VariantKind kind, Variant& out) {
    switch (kind) {
        case VariantKind::NIL:
            out = in;
            return true;
        case VariantKind::INT:
            if (in.kind() == VariantKind::INT) {
                out = in;
                return true;
            }
            if (in.kind() == VariantKind::REAL) {
                const double d = in.to_real();
                // Only whole numbers pass: 3.0 becomes 3, 3.5 is refused. The limit lies just
                // below 2^53 (about 9.007e15), up to which a double holds integers exactly, and it
                // keeps the cast in range.
                if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 9.0e15) return false;
                out = static_cast<long long>(d);
                return true;
            }
            return false;
        case VariantKind::REAL:
            if (!in.is_number()) return false;
            out = in.to_real();
            return true;
        case VariantKind::VEC2:
            if (in.kind() == VariantKind::VEC2) {
                out = in;
                return true;
            }
            if (const ListPtr l = in.as_list();
                l && l->items.size() == 2 && l->items[0].is_number() && l->items[1].is_number()) {
                out = Vec2{l->items[0].to_real(), l->items[1].to_real()};
                return true;
            }
            return false;
        case VariantKind::LIST:
            if (in.kind() == VariantKind::LIST) {
                out = in;
                return true;
            }
            if (in.kind() == VariantKind::TEXT) {
                // Text offered to a list property is read as a colour, so "#FF0000" arrives as [1,
                // 0, 0, 1]; text that is no colour is refused.
                Color c;
                if (!Color::parse_hex(in.to_text(), c)) return false;
                out = c.to_variant();
                return true;
            }
            return false;
        default:
            if (in.kind() != kind) return false;
            out = in;
            return true;
    }
}

// Leaves logging to the caller, as set does. The setter runs only with a value that already has
// the declared kind.
PropertyResult assign_property(Object& object, const ClassInfo& info, std::string_view name, const Variant& value) {
    const Property* p = info.find(name);
    if (!p) return PropertyResult::UNKNOWN;
    Variant fitted;
    if (!fit_variant_to_kind(value, p->kind, fitted)) return PropertyResult::WRONG_KIND;
    p->assign(object, fitted);
    return PropertyResult::OK;
}

Node::Node() = default;

Node::Node(std::string name) : name_(clean_name(std::move(name))) {}

Node::~Node() {
    // Coroutines go first: their frames may still refer to this node and its children.
    while (!tasks_.empty()) {
        // The handle leaves tasks_ and its promise forgets the owner before the frame is
        // destroyed, so destructors of the coroutine's locals meet neither a stale entry nor a
        // half-destroyed owner.
        Task::Handle h = tasks_.back();
        tasks_.pop_back();
        h.promise().owner = nullptr;
        h.destroy();
    }
    if (tree_) tree_->node_destroyed(this);  // only when someone bypassed remove_child / queue_free
    while (!children_.empty()) {
        // Children go last to first. Each is taken out of the list and loses its parent pointer
        // before its own destructor runs at the end of the pass.
        std::unique_ptr<Node> child = std::move(children_.back());
        children_.pop_back();
        child->parent_ = nullptr;
    }
    unregister_unique();
}

const ClassInfo& Node::static_class_info() {
    static const ClassInfo info =
        std::move(ClassInfo("Node")
                      .property("name", &Node::get_name, &Node::set_name)
                      .property("unique_name", &Node::is_unique_name, &Node::set_unique_name)
                      .property("process_priority", &Node::get_process_priority, &Node::set_process_priority));
    return info;
}

// An unknown name gives nil without a log line, so the result alone does not tell it from a
// property that holds nil.
Variant Node::get(std::string_view property) const {
    const Property* p = class_info().find(property);
    return p ? p->get(*this) : Variant();
}

bool Node::set(std::string_view property, const Variant& value) {
    switch (assign_property(*this, class_info(), property, value)) {
        case PropertyResult::OK:
            return true;
        case PropertyResult::UNKNOWN:
            log_warn("{} ({}) 没有属性 {}", name_, class_info().name(), property);
            break;
        case PropertyResult::WRONG_KIND:
            log_warn("{} ({}) 的属性 {} 不接受 {}", name_, class_info().name(), property, value.describe());
            break;
    }
    return false;
}

// --- names and structure

void Node::set_name(const std::string& name) {
    std::string wanted = clean_name(name);
    if (wanted.empty()) wanted = class_info().name();
    if (wanted == name_) return;
    // Passing this lets the node fall back on its own name: in a small parent that also has an
    // "Arrow", renaming "Arrow2" to "Arrow" finds "Arrow2" free and keeps it.
    if (parent_) wanted = parent_->unique_child_name(wanted, this);
    // The parent's index and the owner's unique table are both keyed by name_, so the old entries
    // must go while it still holds the old name, and the new ones are made after the change.
    unregister_unique();
    if (parent_) parent_->unindex_child(this);
    name_ = std::move(wanted);
    if (parent_) parent_->index_child(this);
    register_unique();
}

std::vector<Node*> Node::get_children() const {
    std::vector<Node*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) out.push_back(c.get());
    return out;
}

int Node::get_index() const {
    if (!parent_) return -1;
    const auto& siblings = parent_->children_;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

// Uses the index once there is one and scans otherwise. Both give the same node because attach and
// set_name keep sibling names distinct.
Node* Node::child_by_name(std::string_view name) const {
    if (child_index_) {
        auto it = child_index_->find(std::string(name));
        return it == child_index_->end() ? nullptr : it->second;
    }
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

// The child must already be in children_ under its final name, because the 33rd child builds the
// index from the whole list. Once built, the index is kept up to date even when the count falls
// below the threshold again.
void Node::index_child(Node* child) {
    if (!child_index_) {
        if (children_.size() <= CHILD_INDEX_THRESHOLD) return;
        child_index_ = std::make_unique<std::unordered_map<std::string, Node*>>();
        for (const auto& c : children_) child_index_->emplace(c->name_, c.get());
        return;
    }
    (*child_index_)[child->name_] = child;
}

void Node::unindex_child(Node* child) {
    if (!child_index_) return;
    auto it = child_index_->find(child->name_);
    if (it != child_index_->end() && it->second == child) child_index_->erase(it);
}

// Returns `wanted` if it is free among the children, else the same name with a number. `except` is
// a child whose current name counts as free.
std::string Node::unique_child_name(const std::string& wanted, const Node* except) const {
    auto taken = [&](const std::string& n) {
        const Node* other = child_by_name(n);
        return other && other != except;
    };
    if (!taken(wanted)) return wanted;
    // Trailing digits are counted up rather than extended: "Arrow7" gives the base "Arrow" and
    // starts at 8. A name made only of digits stays whole as the base, so a taken "12" becomes
    // "122".
    std::size_t digits_at = wanted.size();
    while (digits_at > 0 && wanted[digits_at - 1] >= '0' && wanted[digits_at - 1] <= '9') --digits_at;
    const std::string base = digits_at > 0 ? wanted.substr(0, digits_at) : wanted;
    std::uint64_t n = 2;
    // At most 17 digits are parsed, which fits 64 bits with room for the + 1. Longer runs are cut
    // off and numbering starts at 2, since stoull throws on a number too large for it.
    if (digits_at > 0 && digits_at < wanted.size() && wanted.size() - digits_at < 18)
        n = std::max<std::uint64_t>(2, std::stoull(wanted.substr(digits_at)) + 1);
    // Crowded holders of many same-named nodes start probing past their size.
    if (children_.size() > CHILD_INDEX_THRESHOLD) n = std::max<std::uint64_t>(n, children_.size() + 1);
    // With 40 children the probe starts at 41 or higher. It ends because the children can occupy
    // only finitely many candidates.
    for (;; ++n) {
        std::string candidate = base + std::to_string(n);
        if (!taken(candidate)) return candidate;
    }
}

// Links the child under a name free among its new siblings and sends no notifications; add_child
// does that afterwards.
void Node::attach(std::unique_ptr<Node> child) {
    Node* raw = child.get();
    std::string wanted = raw->name_.empty() ? raw->class_info().name() : raw->name_;
    wanted = unique_child_name(wanted, nullptr);
    if (wanted != raw->name_) {
        // The owner's unique table still has the old name as key, so the entry moves along with
        // the rename. The sibling index needs no such step, as the child is not in it yet.
        raw->unregister_unique();
        raw->name_ = std::move(wanted);
        raw->register_unique();
    }
    raw->parent_ = this;
    children_.push_back(std::move(child));
    index_child(raw);
}

Node* Node::add_child(std::unique_ptr<Node> child) {
    if (!child) {
        log_warn("{}: 不能添加空的子节点", name_);
        return nullptr;
    }
    if (child->parent_) {
        // Someone wrapped another node's child in a unique_ptr; it is not ours to free.
        log_warn("{}: 节点 {} 已有父节点 {}", name_, child->name_, child->parent_->name_);
        (void)child.release();
        return nullptr;
    }
    Node* raw = child.get();
    attach(std::move(child));
    if (tree_ && !exiting_) {  // a node on its way out takes children along without entering them
        // An enter handler may free the child or take it out again; ready runs only if it is still
        // alive and in a tree.
        WeakRef<Node> alive(raw);
        raw->propagate_enter(tree_);
        if (alive && raw->tree_) raw->propagate_ready();
    }
    return raw;
}

void Node::add_child_deferred(std::unique_ptr<Node> child) {
    if (!child) {
        log_warn("{}: 不能添加空的子节点", name_);
        return;
    }
    if (!tree_) {
        add_child(std::move(child));
        return;
    }
    tree_->enqueue_add(this, std::move(child));
}

// Hands ownership to the caller; dropping the result destroys the child and its subtree. The exit
// walk runs while the child is still linked, so its handlers can reach the parent.
std::unique_ptr<Node> Node::remove_child(Node* child) {
    if (!child || child->parent_ != this) {
        log_warn("{}: 要移除的节点不是它的子节点", name_);
        return nullptr;
    }
    if (child->exiting_) return nullptr;  // its removal is already under way
    if (child->tree_) child->propagate_exit();
    if (child->parent_ != this) return nullptr;  // an exit handler moved it elsewhere
    // Searched only now, because exit handlers may have added, moved or removed siblings.
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    unindex_child(child);
    child->parent_ = nullptr;
    return owned;
}

void Node::move_child(Node* child, std::size_t index) {
    if (!child || child->parent_ != this) {
        log_warn("{}: 要移动的节点不是它的子节点", name_);
        return;
    }
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    // The limit is the count without the moved child, so `index` is its final position and too
    // large a value means last: with 4 children, 9 becomes 3. The name index maps to node pointers
    // and stays valid.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
    if (tree_) tree_->mark_lists_dirty();
}

// Direct children are tried before deeper ones. After that each child's subtree is searched in
// turn, so a deep match under the first child wins over a shallower one under the second.
Node* Node::find_child(std::string_view name, bool recursive) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    if (!recursive) return nullptr;
    for (const auto& c : children_)
        if (Node* found = c->find_child(name, true)) return found;
    return nullptr;
}

// Resolves a path one segment at a time; a failed step, such as ".." above the topmost node, gives
// nullptr. "../%Bar/Fill" goes to the parent, looks up the unique name Bar from there, then takes
// its child Fill.
Node* Node::get_node(std::string_view path) const {
    if (path.empty()) return nullptr;
    const Node* cur = this;
    bool from_root = false;
    if (path.front() == '/') {
        if (!tree_) return nullptr;
        from_root = true;
        path.remove_prefix(1);
    }
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view seg = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (from_root) {
            from_root = false;
            // The first segment of an absolute path must be the root's own name: "/Main/Hud"
            // checks Main here and then steps to Hud.
            cur = tree_->get_root();
            if (seg != cur->name_) return nullptr;
            continue;
        }
        // Empty segments are skipped, so "A//B" equals "A/B" and "A/" equals "A".
        if (seg.empty() || seg == ".") continue;
        if (seg == "..")
            cur = cur->parent_;
        else if (seg.front() == '%')
            cur = cur->find_unique(seg.substr(1));
        else
            cur = cur->child_by_name(seg);
        if (!cur) return nullptr;
    }
    // Still set only when the path was a single "/", which means the root itself.
    if (from_root) return tree_->get_root();
    return const_cast<Node*>(cur);
}

bool Node::is_ancestor_of(const Node* node) const {
    for (const Node* p = node ? node->parent_ : nullptr; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

// Inside a tree the path starts with a slash, as in "/Main/Hud", the absolute form get_node takes;
// outside it is "Main/Hud", counted from the topmost ancestor.
std::string Node::get_path() const {
    std::vector<const Node*> chain;
    for (const Node* n = this; n; n = n->parent_) chain.push_back(n);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty() || tree_) out += '/';
        out += (*it)->name_;
    }
    return out;
}

// --- unique names

void Node::set_owner(Node* owner) {
    if (owner == this) {
        log_warn("{}: 节点不能是自己的所有者", name_);
        return;
    }
    // The entry sits in the old owner's table, so it has to go before owner_ changes.
    unregister_unique();
    owner_ = WeakRef<Node>(owner);
    register_unique();
}

void Node::set_unique_name(bool unique) {
    if (unique == unique_name_) return;
    unregister_unique();
    unique_name_ = unique;
    register_unique();
}

void Node::register_unique() {
    Node* scope = owner_.get();
    if (!unique_name_ || !scope) return;
    WeakRef<Node>& slot = scope->unique_nodes_[name_];
    // The holder of a name keeps it only while it is alive, still marked unique and still has this
    // owner and name; a stale entry is overwritten. The loser of a clash keeps its flag but is not
    // found by the name.
    if (Node* other = slot.get();
        other && other != this && other->unique_name_ && other->owner_.get() == scope && other->name_ == name_) {
        log_warn("唯一名称 %{} 在 {} 中重复, 保留先来的节点", name_, scope->name_);
        return;
    }
    slot = WeakRef<Node>(this);
}

void Node::unregister_unique() {
    Node* scope = owner_.get();
    if (!scope) return;
    auto it = scope->unique_nodes_.find(name_);
    // Erases only this node's own entry, so the loser of a clash does not remove the winner's.
    if (it != scope->unique_nodes_.end() && it->second.get() == this) scope->unique_nodes_.erase(it);
}

Node* Node::find_unique(std::string_view name) const {
    // A scene root first looks among its own scene's names (its script works the same once instanced
    // elsewhere), then every node looks in its owner's scene.
    auto lookup = [&](const Node* scope) -> Node* {
        auto it = scope->unique_nodes_.find(std::string(name));
        if (it == scope->unique_nodes_.end()) return nullptr;
        Node* n = it->second.get();
        // remove_child leaves the entry in the table, so a node taken out from below its owner
        // stays registered but is not found until it is back under it.
        if (!n || !n->unique_name_ || n->owner_.get() != scope || n->name_ != name || !scope->is_ancestor_of(n))
            return nullptr;
        return n;
    };
    if (Node* own = lookup(this)) return own;
    const Node* owner = owner_.get();
    return owner ? lookup(owner) : nullptr;
}

// --- groups

void Node::add_to_group(const std::string& group) {
    if (group.empty() || is_in_group(group)) return;
    groups_.push_back(group);
    // groups_ belongs to the node and lasts outside a tree; the tree's record is updated only
    // while the node is in one.
    if (tree_) tree_->group_add(group, this);
}

void Node::remove_from_group(const std::string& group) {
    auto it = std::find(groups_.begin(), groups_.end(), group);
    if (it == groups_.end()) return;
    groups_.erase(it);
    if (tree_) tree_->group_remove(group, this);
}

bool Node::is_in_group(std::string_view group) const {
    return std::find(groups_.begin(), groups_.end(), group) != groups_.end();
}

// --- lifecycle

// A switched-off node keeps its slot (the passes skip it); one switched on joins the list if it has none.
void Node::set_process(bool enabled) {
    if (enabled == process_enabled_) return;
    process_enabled_ = enabled;
    if (tree_ && enabled && process_slot_ < 0) tree_->note_joined(this);
}

void Node::set_physics_process(bool enabled) {
    if (enabled == physics_enabled_) return;
    physics_enabled_ = enabled;
    if (tree_ && enabled && physics_slot_ < 0) tree_->note_joined(this);
}

void Node::set_process_priority(int priority) {
    if (priority == process_priority_) return;
    process_priority_ = priority;
    if (tree_) tree_->mark_lists_dirty();
}

namespace {
std::vector<WeakRef<Node>> snapshot(const std::vector<Node*>& children) {
    std::vector<WeakRef<Node>> out;
    out.reserve(children.size());
    for (Node* c : children) out.emplace_back(c);
    return out;
}
}  // namespace

// Snapshots of weak handles let handlers add, move or free siblings while a notification walks the subtree.
void Node::propagate_enter(SceneTree* tree) {
    // Set before the handlers run, so they can already use the tree, and a child added by one of
    // them is entered by add_child itself.
    tree_ = tree;
    tree->node_entered(this);
    // Outside a tree queue_free only sets the flag, so the request is handed to the tree here.
    if (queued_for_deletion_) tree->enqueue_free(this);
    engine_enter_tree();
    enter_tree();
    tree_entered.emit();
    for (const WeakRef<Node>& k : snapshot(get_children())) {
        Node* c = k.get();
        // Skips children that a handler freed, moved away or already entered. Reading tree_ again
        // stops the walk if a handler took this node out of the tree.
        if (c && c->parent_ == this && !c->tree_ && tree_) c->propagate_enter(tree_);
    }
}

void Node::propagate_ready() {
    for (const WeakRef<Node>& k : snapshot(get_children())) {
        Node* c = k.get();
        if (c && c->parent_ == this && c->tree_) c->propagate_ready();
    }
    // ready runs once in a node's life, not on each entry into a tree. The children are still
    // walked above, so new ones below an old node get theirs. The flag is set before the handlers,
    // so a nested walk cannot run them twice.
    if (ready_done_ || !tree_) return;
    ready_done_ = true;
    engine_ready();
    ready();
    became_ready.emit();
}

void Node::propagate_exit() {
    // While this is set, remove_child refuses this node and add_child links new children without
    // entering them.
    exiting_ = true;
    auto kids = snapshot(get_children());
    // Children leave before their parent and in reverse order, mirroring the way they entered.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        Node* c = it->get();
        if (c && c->parent_ == this && c->tree_ && !c->exiting_) c->propagate_exit();
    }
    engine_exit_tree();
    exit_tree();
    tree_exiting.emit();
    // The tree stays reachable through exit_tree and tree_exiting; it is cleared before
    // tree_exited, whose listeners see a node outside the tree.
    if (tree_) tree_->node_exited(this);
    tree_ = nullptr;
    exiting_ = false;
    tree_exited.emit();
}

// --- end of frame

void Node::queue_free() {
    if (queued_for_deletion_) return;
    // Checked before the flag is set, so a refused root is not left marked for deletion.
    if (tree_ && tree_->get_root() == this) {
        log_warn("场景树的根节点不能释放");
        return;
    }
    queued_for_deletion_ = true;
    if (tree_) tree_->enqueue_free(this);
}

void Node::call_deferred(std::function<void()> call) {
    if (!tree_) {
        log_warn("{}: 不在场景树中, 延迟调用被丢弃", name_);
        return;
    }
    tree_->call_deferred(*this, std::move(call));
}

// --- coroutines, waits and tweens

void Node::start(Task task) {
    Task::Handle h = task.release();
    if (!h) {
        log_warn("{}: 没有可启动的协程", name_);
        return;
    }
    if (h.done()) {
        h.destroy();
        return;
    }
    // Owner and list entry must be in place before the resume, which runs the body up to its first
    // suspension and possibly to its end.
    h.promise().owner = this;
    tasks_.push_back(h);
    h.resume();  // a coroutine that ends at once takes itself out of tasks_ again
}

// Drops the entry without destroying the frame. Finding none is no error, since the destructor
// removes a handle before it destroys the frame.
void Node::forget_task(std::coroutine_handle<> handle) {
    auto it = std::find_if(tasks_.begin(), tasks_.end(),
                           [&](const Task::Handle& h) { return h.address() == handle.address(); });
    if (it != tasks_.end()) tasks_.erase(it);
}

SecondsWait Node::wait(double seconds) const { return SecondsWait(tree_, seconds); }

std::shared_ptr<Tween> Node::create_tween() {
    if (!tree_) {
        log_warn("{}: 不在场景树中, 补间不会运行", name_);
        // A killed tween instead of null, so callers can go on configuring the result without a
        // check.
        auto dead = std::make_shared<Tween>();
        dead->kill();
        return dead;
    }
    return tree_->create_tween_for(this);
}

}  // namespace engine
