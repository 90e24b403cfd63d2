/*
 * Drives a tree of nodes frame by frame: advance cuts the elapsed time into fixed physics steps,
 * runs one process pass and then does the queued work. node_entered and node_exited keep the
 * groups and the two run lists in step with the tree. Those lists hold raw pointers walked by
 * index, so a leaving node blanks its slot instead of shifting the others, and newcomers wait in
 * joined_ for the next pass. Deferred calls, adds, frees and scene changes wait for end_of_frame,
 * where no list is being walked.
 */
#include "engine/scene/scene_tree.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/input/input_event.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/timer.h"
#include "engine/scene/tween.h"

namespace engine {

namespace {
// Absorbs the rounding of summed frame deltas (sixty frames of 1/60 s make one second, not a hair less).
constexpr double TIME_EPSILON = 1e-9;
// Deferred work that keeps queuing more deferred work is cut off here and continues next frame.
constexpr int MAX_END_OF_FRAME_ROUNDS = 16;
}  // namespace

// A timer of zero seconds fires on its first tick, even with a delta of 0. fired_ is set before
// the tree emits, so handlers already see has_fired() as true and the timer is not ticked again.
bool SceneTimer::tick(double delta) {
    time_left_ -= delta;
    if (time_left_ > TIME_EPSILON) return false;
    time_left_ = 0;
    fired_ = true;
    return true;
}

// The root enters and becomes ready here, before any other node can be added under it. The loader
// may be null; change_scene then looks for one among the services.
SceneTree::SceneTree(SceneLoader* loader) : loader_(loader), root_(std::make_unique<Node>("root")) {
    root_->propagate_enter(this);
    root_->propagate_ready();
}

SceneTree::~SceneTree() {
    tearing_down_ = true;
    pending_scene_.reset();
    // The root goes first, while the lists and queues still exist, because node_exited and
    // unregister_timer edit them. A scene still pending was dropped before that without having
    // entered.
    if (root_) {
        root_->propagate_exit();
        root_.reset();
    }
    adds_.clear();
    calls_.clear();
    frees_.clear();
    tweens_.clear();
    scene_timers_.clear();
}

// --- the frame

void SceneTree::advance(double frame_delta) {
    // A nested frame would rebuild the lists that the outer pass is walking by index.
    if (in_frame_) {
        log_warn("SceneTree::advance 不能在帧内调用");
        return;
    }
    // A NaN or infinity would stay in the accumulator for good. The frame still runs with a delta
    // of 0, so queued work is not held up.
    if (!std::isfinite(frame_delta) || frame_delta < 0) {
        log_warn("帧时长无效: {}", frame_delta);
        frame_delta = 0;
    }
    in_frame_ = true;
    elapsed_ += frame_delta;
    accumulator_ += frame_delta;
    int steps = 0;
    // With a step of 1/60 s, a frame of 0.04 s runs two steps and carries about 0.0067 s into the
    // next frame.
    while (accumulator_ + TIME_EPSILON >= PHYSICS_STEP) {
        // With a limit of 2 and time for 5.5 steps, two run, 3.5 remain, three are dropped and the
        // half step is carried over. The process pass below still receives the full frame delta.
        if (steps == max_physics_steps_) {
            // A long stall: drop the whole steps that did not fit rather than spiral.
            accumulator_ -= PHYSICS_STEP * std::floor((accumulator_ + TIME_EPSILON) / PHYSICS_STEP);
            break;
        }
        accumulator_ -= PHYSICS_STEP;
        physics_step();
        ++steps;
    }
    // The epsilon lets a step run when the accumulator is a hair short of it, which leaves a tiny
    // negative rest.
    if (accumulator_ < 0) accumulator_ = 0;
    process_pass(frame_delta);
    end_of_frame();
    ++frame_count_;
    in_frame_ = false;
}

// Runs complete frames of exactly one physics step and one process pass, leaving the accumulator
// alone. in_frame_ is set and cleared per step, since each is a frame of its own; zero or fewer
// steps do nothing.
void SceneTree::step_physics(int steps) {
    if (in_frame_) {
        log_warn("SceneTree::step_physics 不能在帧内调用");
        return;
    }
    for (int i = 0; i < steps; ++i) {
        in_frame_ = true;
        elapsed_ += PHYSICS_STEP;
        physics_step();
        process_pass(PHYSICS_STEP);
        end_of_frame();
        ++frame_count_;
        in_frame_ = false;
    }
}

void SceneTree::physics_step() {
    run_nodes(true, PHYSICS_STEP);
    tick_timers(true, PHYSICS_STEP);
    tick_scene_timers(true, PHYSICS_STEP);
    step_tweens(true, PHYSICS_STEP);
    // Counted before the signal, so listeners see a number that includes this step.
    ++physics_steps_;
    physics_frame.emit();
}

void SceneTree::process_pass(double delta) {
    run_nodes(false, delta);
    // Comes after the nodes but before timers and tweens, whereas physics_frame is emitted at the
    // very end of its step.
    process_frame.emit();
    tick_timers(false, delta);
    tick_scene_timers(false, delta);
    step_tweens(false, delta);
}

void SceneTree::rebuild_lists() {
    // Old slots are cleared first, since a node that is no longer listed would otherwise keep an
    // index that now belongs to another. Null entries are nodes that left.
    for (Node* n : process_list_)
        if (n) n->process_slot_ = -1;
    for (Node* n : physics_list_)
        if (n) n->physics_slot_ = -1;
    process_list_.clear();
    physics_list_.clear();
    bool prioritised = false;
    std::vector<Node*> stack{root_.get()};
    while (!stack.empty()) {  // pre-order: parents before children, siblings in order
        Node* n = stack.back();
        stack.pop_back();
        if (n->process_enabled_ && !n->process_unused_) process_list_.push_back(n);
        if (n->physics_enabled_ && !n->physics_unused_) physics_list_.push_back(n);
        prioritised |= n->process_priority_ != 0;
        // The stack hands back the last one pushed, so children go on in reverse: for A and B, B
        // is pushed first and A is visited first.
        for (auto it = n->children_.rbegin(); it != n->children_.rend(); ++it)
            if ((*it)->tree_ == this) stack.push_back(it->get());
    }
    // The stable sort keeps tree order among equal priorities. With all priorities at 0 the walk's
    // order is already right and the sort is skipped.
    if (prioritised) {
        auto by_priority = [](const Node* a, const Node* b) { return a->process_priority_ < b->process_priority_; };
        std::stable_sort(process_list_.begin(), process_list_.end(), by_priority);
        std::stable_sort(physics_list_.begin(), physics_list_.end(), by_priority);
    }
    for (std::size_t i = 0; i < process_list_.size(); ++i) process_list_[i]->process_slot_ = static_cast<int>(i);
    for (std::size_t i = 0; i < physics_list_.size(); ++i) physics_list_[i]->physics_slot_ = static_cast<int>(i);
    lists_dirty_ = false;
    // The walk above has found the nodes that joined, so merging them later would be pointless.
    joined_.clear();
}

namespace {

// Pre-order: an ancestor before its descendants, else the earlier branch at the nearest common ancestor.
bool before_in_tree(const Node* a, const Node* b) {
    // Needs two nodes under the same root; the climb below relies on their meeting at a common
    // parent.
    if (a == b) return false;
    auto depth = [](const Node* n) {
        int d = 0;
        for (; n->get_parent(); n = n->get_parent()) ++d;
        return d;
    };
    int da = depth(a);
    int db = depth(b);
    for (; da > db; --da) {
        a = a->get_parent();
        if (a == b) return false;  // b is an ancestor of the original a
    }
    // With a already at the smaller depth, reaching it from b means that a is an ancestor and so
    // comes first.
    for (; db > da; --db) {
        b = b->get_parent();
        if (b == a) return true;
    }
    // Both are now equally deep and neither is above the other, so climbing in step ends at two
    // different children of one parent, whose order decides.
    while (a->get_parent() != b->get_parent()) {
        a = a->get_parent();
        b = b->get_parent();
    }
    const Node* parent = a->get_parent();
    for (std::size_t i = 0; i < parent->get_child_count(); ++i) {
        const Node* c = parent->get_child(i);
        if (c == a) return true;
        if (c == b) return false;
    }
    return false;
}

// The lower priority runs first; tree order settles a tie, which matches the stable sort in
// rebuild_lists.
bool runs_before(const Node* a, int priority_a, const Node* b, int priority_b) {
    if (priority_a != priority_b) return priority_a < priority_b;
    return before_in_tree(a, b);
}

// Merges the sorted `joining` into the sorted `list` (its null slots dropped) and renumbers the slots.
template <class Slot>
void merge_into(std::vector<Node*>& list, std::vector<Node*>& joining, std::vector<Node*>& scratch, Slot slot,
                int (*priority)(const Node*)) {
    // The nulls must go before the binary search, whose comparison reads the nodes. The list has
    // to be in runs_before order already.
    std::erase(list, nullptr);
    std::stable_sort(joining.begin(), joining.end(),
                     [&](const Node* a, const Node* b) { return runs_before(a, priority(a), b, priority(b)); });
    scratch.clear();
    scratch.reserve(list.size() + joining.size());
    auto from = list.begin();
    // Because the joiners are sorted, each search can start where the last one ended. With
    // priorities 0, 0, 5 in the list and 1, 7 joining, the result is 0, 0, 1, 5, 7.
    for (Node* n : joining) {
        const auto at = std::upper_bound(from, list.end(), n, [&](const Node* x, const Node* e) {
            return runs_before(x, priority(x), e, priority(e));
        });
        scratch.insert(scratch.end(), from, at);
        scratch.push_back(n);
        from = at;
    }
    scratch.insert(scratch.end(), from, list.end());
    // The swap leaves the old storage in scratch, so the next merge can reuse its capacity.
    list.swap(scratch);
    for (std::size_t i = 0; i < list.size(); ++i) slot(list[i]) = static_cast<int>(i);
}

}  // namespace

void SceneTree::note_joined(Node* node) {
    // When a full rebuild is due, its walk finds the node anyway.
    if (!lists_dirty_) joined_.emplace_back(node);
}

void SceneTree::merge_joined() {
    std::vector<Node*> processing;
    std::vector<Node*> physics;
    // A slot of -2 marks a node taken already (it may have joined, left and joined again).
    for (const WeakRef<Node>& ref : joined_) {
        Node* n = ref.get();
        // The node may have been destroyed, or may have left this tree, since it was noted.
        if (!n || n->tree_ != this) continue;
        if (n->process_enabled_ && !n->process_unused_ && n->process_slot_ == -1) {
            n->process_slot_ = -2;
            processing.push_back(n);
        }
        if (n->physics_enabled_ && !n->physics_unused_ && n->physics_slot_ == -1) {
            n->physics_slot_ = -2;
            physics.push_back(n);
        }
    }
    // merge_into below overwrites every -2 with a real index.
    joined_.clear();
    auto priority = [](const Node* n) { return n->process_priority_; };
    if (!processing.empty())
        merge_into(
            process_list_, processing, merge_scratch_, [](Node* n) -> int& { return n->process_slot_; }, +priority);
    if (!physics.empty())
        merge_into(
            physics_list_, physics, merge_scratch_, [](Node* n) -> int& { return n->physics_slot_; }, +priority);
}

void SceneTree::run_nodes(bool physics, double delta) {
    if (lists_dirty_)
        rebuild_lists();
    else if (!joined_.empty())
        merge_joined();
    // Nodes that join during the pass wait for the next one; nodes that leave leave a null slot.
    std::vector<Node*>& list = physics ? physics_list_ : process_list_;
    // Fixed up front. The lists are rebuilt or merged only at the start of a pass, so these
    // indices stay valid while nodes run.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Node* n = list[i];
        if (!n) continue;
        if (physics) {
            // A node switched off earlier in this pass is still listed, so the flag is checked
            // again right before the call.
            if (!n->physics_enabled_) continue;
            n->physics_process(delta);
            // The default ran: this node has no physics step of its own. (A node freed by its own step has
            // already left the list.)
            if (list[i] == n && n->physics_unused_) {
                list[i] = nullptr;
                n->physics_slot_ = -1;
            }
        } else {
            if (!n->process_enabled_) continue;
            n->process(delta);
            // The slot is compared before n is read: a node that left during its own step has had
            // its slot set to null, and n may no longer exist.
            if (list[i] == n && n->process_unused_) {
                list[i] = nullptr;
                n->process_slot_ = -1;
            }
        }
    }
}

void SceneTree::tick_timers(bool physics, double delta) {
    // Holes are closed here and not in unregister_timer, because a timer may unregister while the
    // loop below is running and erasing would shift the rest.
    if (timers_have_holes_) {
        std::erase(timers_, nullptr);
        timers_have_holes_ = false;
    }
    const std::size_t count = timers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Node* n = timers_[i];
        if (!n) continue;
        // The cast holds only as long as nothing but Timer nodes is passed to register_timer.
        auto* timer = static_cast<Timer*>(n);
        if (timer->physics_ == physics) timer->tick(delta);
    }
}

void SceneTree::tick_scene_timers(bool physics, double delta) {
    const std::size_t count = scene_timers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // t is not used after the emission: a handler may call create_timer, and the push_back can
        // move the vector's storage. Timers added that way lie beyond count and wait for the next
        // tick.
        SceneTimer& t = *scene_timers_[i];
        if (t.physics_ != physics || t.fired_ || !t.tick(delta)) continue;
        const std::shared_ptr<SceneTimer> firing = scene_timers_[i];  // alive through its own emission
        firing->emit_timeout();
    }
    // Fired ones go, and so do ones nobody holds or listens to any more (their waiter died).
    std::erase_if(scene_timers_, [](const auto& t) {
        // A use count of 1 is the tree's own reference. A timer nobody holds but somebody listens
        // to is therefore kept until it fires.
        return t->fired_ || (t.use_count() == 1 && t->timeout.connection_count() == 0);
    });
}

void SceneTree::step_tweens(bool physics, double delta) {
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, not a reference, because a step may create tweens and make the vector
        // reallocate.
        std::shared_ptr<Tween> t = tweens_[i];
        if ((t->process_mode_ == Tween::PROCESS_PHYSICS) == physics) t->step(delta);
    }
    std::erase_if(tweens_, [](const auto& t) { return !t->is_running(); });
}

void SceneTree::end_of_frame() {
    for (int round = 0; round < MAX_END_OF_FRAME_ROUNDS; ++round) {
        // |= evaluates each flush regardless of the earlier results, so all four queues are served
        // in every round. A round that found them empty ends the frame.
        bool worked = flush_calls();
        worked |= flush_adds();
        worked |= flush_frees();
        worked |= flush_scene_change();
        if (!worked) return;
    }
    log_warn("帧末的延迟工作不断产生新的延迟工作, 余下的留到下一帧");
}

bool SceneTree::flush_calls() {
    if (calls_.empty()) return false;
    // The batch is moved out first, so calls queued by these calls land in calls_ for the next
    // round instead of growing the vector being walked.
    std::vector<DeferredCall> batch = std::move(calls_);
    calls_.clear();
    for (DeferredCall& c : batch) {
        // An unbound call has an empty owner, which also reads as expired; the bound flag tells it
        // from a call whose owner has died.
        if (c.bound && c.owner.expired()) continue;
        c.call();
    }
    return true;
}

bool SceneTree::flush_adds() {
    if (adds_.empty()) return false;
    std::vector<PendingAdd> batch = std::move(adds_);
    adds_.clear();
    for (PendingAdd& a : batch)
        if (Node* parent = a.parent.get()) parent->add_child(std::move(a.child));
    return true;  // children of parents that died are destroyed with the batch, never having entered
}

bool SceneTree::flush_frees() {
    if (frees_.empty()) return false;
    std::vector<WeakRef<Node>> batch = std::move(frees_);
    frees_.clear();
    for (const WeakRef<Node>& w : batch) {
        Node* n = w.get();  // gone already when an ancestor was freed first
        // A node without a parent cannot be taken out of one, and the tree's root is never freed
        // this way.
        if (!n || !n->queued_for_deletion_ || !n->parent_ || n == root_.get()) continue;
        if (n->tree_ != this && n->tree_ != nullptr) continue;  // moved to another tree, which frees it
        std::unique_ptr<Node> owned = n->parent_->remove_child(n);
        owned.reset();
    }
    return true;
}

bool SceneTree::flush_scene_change() {
    if (!scene_change_pending_) return false;
    // Cleared before the swap, so a change requested by nodes entering or leaving during it stays
    // pending for the next round. The flag is separate from pending_scene_ because a null scene is
    // a valid request: it leaves the tree without a current scene.
    scene_change_pending_ = false;
    swap_current_scene(std::move(pending_scene_));
    return true;
}

void SceneTree::swap_current_scene(std::unique_ptr<Node> scene) {
    // The old scene is removed and destroyed before the new one enters, so the two are never in
    // the tree together. The root owns the scene; current_scene_ is just a weak reference.
    if (Node* old = get_current_scene()) {
        std::unique_ptr<Node> owned = root_->remove_child(old);
        owned.reset();
    }
    current_scene_.reset();
    if (scene) current_scene_ = WeakRef<Node>(root_->add_child(std::move(scene)));
}

// --- scenes

bool SceneTree::change_scene(const std::string& path) {
    SceneLoader* loader = loader_;
    if (!loader && Services::exists()) loader = Services::current().find<SceneLoader>();
    if (!loader) {
        log_warn("切换场景 {} 失败: 没有场景加载器", path);
        return false;
    }
    if (!loader->exists(path)) {
        log_warn("切换场景失败: 没有场景 {}", path);
        return false;
    }
    // The new tree is built at once and the old scene stays until the swap, so a failed load
    // changes nothing.
    std::unique_ptr<Node> scene = loader->instantiate(path);
    if (!scene) return false;  // the loader said why
    // Waits for the end of a frame even when called between frames. A second request before then
    // replaces this one and destroys its tree.
    pending_scene_ = std::move(scene);
    scene_change_pending_ = true;
    return true;
}

void SceneTree::set_current_scene(std::unique_ptr<Node> scene) {
    if (in_frame_) {
        pending_scene_ = std::move(scene);
        scene_change_pending_ = true;
        return;
    }
    // Between frames the swap is immediate, and it cancels an earlier change that was still
    // waiting.
    pending_scene_.reset();
    scene_change_pending_ = false;
    swap_current_scene(std::move(scene));
}

// --- groups

std::vector<Node*> SceneTree::get_nodes_in_group(const std::string& group) const {
    auto it = groups_.find(group);
    // A copy, so the caller may loop over it while nodes join or leave the group. The pointers are
    // raw, so a node destroyed during that loop must not be touched.
    return it == groups_.end() ? std::vector<Node*>{} : it->second;
}

std::size_t SceneTree::get_node_count_in_group(const std::string& group) const {
    auto it = groups_.find(group);
    return it == groups_.end() ? 0 : it->second.size();
}

Node* SceneTree::get_first_node_in_group(const std::string& group) const {
    auto it = groups_.find(group);
    return it == groups_.end() || it->second.empty() ? nullptr : it->second.front();
}

void SceneTree::group_add(const std::string& group, Node* node) { groups_[group].push_back(node); }

void SceneTree::group_remove(const std::string& group, Node* node) {
    auto it = groups_.find(group);
    if (it == groups_.end()) return;
    auto& members = it->second;
    auto at = std::find(members.begin(), members.end(), node);
    if (at != members.end()) members.erase(at);
    // Groups vanish with their last member, so the map does not collect empty entries.
    if (members.empty()) groups_.erase(it);
}

// --- timers, tweens, deferred calls

std::shared_ptr<SceneTimer> SceneTree::create_timer(double seconds, bool process_in_physics) {
    auto timer = std::make_shared<SceneTimer>(seconds, process_in_physics);
    // A timer made during a node's step is ticked later in that same pass if its mode matches, so
    // that pass's delta already counts towards it.
    scene_timers_.push_back(timer);
    return timer;
}

std::shared_ptr<Tween> SceneTree::create_tween() {
    auto tween = std::make_shared<Tween>();
    tweens_.push_back(tween);
    return tween;
}

std::shared_ptr<Tween> SceneTree::create_tween_for(Node* node) {
    auto tween = std::make_shared<Tween>();
    tween->bound_ = WeakRef<Node>(node);
    // Recorded apart from the weak reference, which reads as null once the node is gone.
    tween->is_bound_ = true;
    tweens_.push_back(tween);
    return tween;
}

void SceneTree::call_deferred(std::function<void()> call) {
    // Calling an empty std::function at the end of the frame would throw.
    if (!call) return;
    calls_.push_back(DeferredCall{{}, false, std::move(call)});
}

void SceneTree::call_deferred(const Object& owner, std::function<void()> call) {
    if (!call) return;
    // Keeps the owner's liveness instead of a pointer, so flush_calls can drop the call if the
    // owner has died by then.
    calls_.push_back(DeferredCall{owner.liveness(), true, std::move(call)});
}

namespace {
// The exact reverse of tree order. For a root with children A and B, where A has a child A1, the
// result is B, A1, A, root.
void collect_reverse(Node* node, std::vector<WeakRef<Node>>& out) {
    for (std::size_t i = node->get_child_count(); i-- > 0;) collect_reverse(node->get_child(i), out);
    out.emplace_back(node);
}
}  // namespace

void SceneTree::push_input(InputEvent& event) {
    // The GUI hook sees the event first; if it marks the event handled, no node receives it.
    if (gui_input_) gui_input_(event);
    if (event.handled) return;
    // A snapshot, so handlers may add or free nodes while the event travels.
    std::vector<WeakRef<Node>> order;
    order.reserve(node_count_);
    collect_reverse(root_.get(), order);
    for (auto& ref : order) {
        Node* node = ref.get();
        // Earlier handlers may have freed this node or taken it out of the tree since the
        // snapshot.
        if (!node || !node->is_inside_tree()) continue;
        node->unhandled_input(event);
        if (event.handled) return;
    }
}

void SceneTree::quit(int exit_code) {
    // Only records the request; the current frame runs on to its end.
    quit_requested_ = true;
    exit_code_ = exit_code;
}

// --- node bookkeeping

void SceneTree::node_entered(Node* node) {
    ++node_count_;
    for (const std::string& g : node->groups_) group_add(g, node);
    note_joined(node);
}

void SceneTree::node_exited(Node* node) {
    --node_count_;
    for (const std::string& g : node->groups_) group_remove(g, node);
    // -1 and -2 mean the node has no place in the list yet. Comparing the entry as well keeps an
    // outdated index from blanking another node's slot.
    if (node->process_slot_ >= 0 && static_cast<std::size_t>(node->process_slot_) < process_list_.size() &&
        process_list_[node->process_slot_] == node)
        process_list_[node->process_slot_] = nullptr;
    if (node->physics_slot_ >= 0 && static_cast<std::size_t>(node->physics_slot_) < physics_list_.size() &&
        physics_list_[node->physics_slot_] == node)
        physics_list_[node->physics_slot_] = nullptr;
    // Back to -1, the value merge_joined requires before it takes a node that joins again.
    node->process_slot_ = -1;
    node->physics_slot_ = -1;
}

void SceneTree::node_destroyed(Node* node) {
    // Lowers node_count_ as well, so this is meant for a node that is still counted in the tree.
    node_exited(node);
    unregister_timer(node);
    node->tree_ = nullptr;
}

// Weak references make double queuing harmless: after the first free, the second entry reads as
// null.
void SceneTree::enqueue_free(Node* node) { frees_.emplace_back(node); }

void SceneTree::enqueue_add(Node* parent, std::unique_ptr<Node> child) {
    // The queue owns the child until the flush, while the parent is held weakly and may die in the
    // meantime.
    adds_.push_back(PendingAdd{WeakRef<Node>(parent), std::move(child)});
}

void SceneTree::register_timer(Node* timer) { timers_.push_back(timer); }

void SceneTree::unregister_timer(Node* timer) {
    auto it = std::find(timers_.begin(), timers_.end(), timer);
    if (it == timers_.end()) return;
    *it = nullptr;
    timers_have_holes_ = true;
}

}  // namespace engine
