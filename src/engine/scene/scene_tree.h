// SceneTree: the running tree of nodes and its frame. It owns the root node (and through it every node in the
// tree), the group index, the end-of-frame queues, the scene timers and the tweens.
// One frame: fixed 60 Hz physics steps, then process, then timers and tweens, then the end-of-frame sweep.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_timer.h"

namespace engine {

struct InputEvent;
class SceneLoader;
class Timer;
class Tween;

class SceneTree : public Object {
public:
    static constexpr double PHYSICS_STEP = 1.0 / 60.0;

    // The loader serves change_scene(); without one the service registry's SceneLoader is used.
    explicit SceneTree(SceneLoader* loader = nullptr);
    ~SceneTree() override;
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    Node* get_root() const { return root_.get(); }
    // Nodes inside the tree, the root included.
    std::size_t get_node_count() const { return node_count_; }

    // --- the frame
    // Runs the physics steps the accumulated time asks for (at most max_physics_steps_per_frame; the rest of
    // a long stall is dropped), then process(frame_delta), timers, tweens and the end of the frame.
    void advance(double frame_delta);
    // Headless runs: n frames of exactly one physics step and 1/60 s of process each.
    void step_physics(int steps);
    void set_max_physics_steps_per_frame(int steps) { max_physics_steps_ = steps > 0 ? steps : 1; }
    int get_max_physics_steps_per_frame() const { return max_physics_steps_; }
    bool is_in_frame() const { return in_frame_; }

    // Game seconds advanced so far, the running frame included.
    double elapsed() const { return elapsed_; }
    std::int64_t frame_count() const { return frame_count_; }
    std::int64_t physics_step_count() const { return physics_steps_; }

    Signal<SceneTree> physics_frame;  // after each physics step
    Signal<SceneTree> process_frame;  // after every node's process(), before timers and tweens

    // --- scenes
    // Instances the scene file now and swaps it in for the current scene at the end of the frame. False (and
    // a log line) when no loader is there or the path names no loadable scene.
    bool change_scene(const std::string& path);
    // At once outside a frame (start-up); during a frame at its end, like change_scene.
    void set_current_scene(std::unique_ptr<Node> scene);
    // The scene swapped in last, while it is still a child of the root.
    Node* get_current_scene() const {
        Node* scene = current_scene_.get();
        return scene && scene->get_parent() == root_.get() ? scene : nullptr;
    }
    void set_scene_loader(SceneLoader* loader) { loader_ = loader; }

    // --- groups (nodes inside the tree, in the order they joined)
    std::vector<Node*> get_nodes_in_group(const std::string& group) const;
    std::size_t get_node_count_in_group(const std::string& group) const;
    Node* get_first_node_in_group(const std::string& group) const;

    // --- timers, tweens, deferred calls
    std::shared_ptr<SceneTimer> create_timer(double seconds, bool process_in_physics = false);
    // An unbound tween: it runs until it ends or is killed.
    std::shared_ptr<Tween> create_tween();
    // Runs at the end of the current frame (or the next one, outside a frame).
    void call_deferred(std::function<void()> call);
    // The same, dropped if `owner` died first.
    void call_deferred(const Object& owner, std::function<void()> call);

    // --- input
    // The interface layer looks at every event first (topmost control first); what it leaves unhandled goes to
    // the nodes' unhandled_input, the last node in tree order first, until one handles it.
    using GuiInputHandler = std::function<void(InputEvent&)>;
    void set_gui_input_handler(GuiInputHandler handler) { gui_input_ = std::move(handler); }
    void push_input(InputEvent& event);

    // --- drawing
    // Set when nothing will ever draw this tree (the simulator, benchmarks): work whose only consumer is a
    // picture may then be left out. Set it before the scenes that should know it are instanced.
    void set_never_drawn(bool never) { never_drawn_ = never; }
    bool is_never_drawn() const { return never_drawn_; }

    // --- quitting (the app's loop stops advancing once asked)
    void quit(int exit_code = 0);
    bool quit_requested() const { return quit_requested_; }
    int exit_code() const { return exit_code_; }

private:
    friend class Node;
    friend class Timer;

    struct DeferredCall {
        std::weak_ptr<const Object::Token> owner;
        bool bound = false;
        std::function<void()> call;
    };
    struct PendingAdd {
        WeakRef<Node> parent;
        std::unique_ptr<Node> child;
    };

    void physics_step();
    void process_pass(double delta);
    void run_nodes(bool physics, double delta);
    void rebuild_lists();
    // Puts the nodes that joined (or were switched on) since the last pass into the lists in their places.
    void merge_joined();
    void tick_timers(bool physics, double delta);
    void tick_scene_timers(bool physics, double delta);
    void step_tweens(bool physics, double delta);
    void end_of_frame();
    bool flush_calls();
    bool flush_adds();
    bool flush_frees();
    bool flush_scene_change();
    void swap_current_scene(std::unique_ptr<Node> scene);

    // Node bookkeeping
    void node_entered(Node* node);
    void node_exited(Node* node);
    void node_destroyed(Node* node);
    void mark_lists_dirty() { lists_dirty_ = true; }
    void note_joined(Node* node);
    void group_add(const std::string& group, Node* node);
    void group_remove(const std::string& group, Node* node);
    void enqueue_free(Node* node);
    void enqueue_add(Node* parent, std::unique_ptr<Node> child);
    std::shared_ptr<Tween> create_tween_for(Node* node);
    void register_timer(Node* timer);
    void unregister_timer(Node* timer);

    SceneLoader* loader_;
    GuiInputHandler gui_input_;
    std::unique_ptr<Node> root_;
    WeakRef<Node> current_scene_;
    std::unique_ptr<Node> pending_scene_;
    bool scene_change_pending_ = false;

    std::size_t node_count_ = 0;
    std::unordered_map<std::string, std::vector<Node*>> groups_;

    // Flat process orders by (priority, tree order). Exited nodes leave null slots behind, joining nodes are
    // merged in at the next pass; only a moved child or a changed priority makes them be rebuilt whole.
    std::vector<Node*> process_list_;
    std::vector<Node*> physics_list_;
    bool lists_dirty_ = true;
    std::vector<WeakRef<Node>> joined_;
    std::vector<Node*> merge_scratch_;

    std::vector<Node*> timers_;  // Timer nodes in the tree; null slots are compacted before each tick
    bool timers_have_holes_ = false;
    std::vector<std::shared_ptr<SceneTimer>> scene_timers_;
    std::vector<std::shared_ptr<Tween>> tweens_;

    std::vector<DeferredCall> calls_;
    std::vector<PendingAdd> adds_;
    std::vector<WeakRef<Node>> frees_;

    double accumulator_ = 0;
    double elapsed_ = 0;
    std::int64_t frame_count_ = 0;
    std::int64_t physics_steps_ = 0;
    int max_physics_steps_ = 8;
    bool in_frame_ = false;
    bool tearing_down_ = false;
    bool never_drawn_ = false;

    bool quit_requested_ = false;
    int exit_code_ = 0;
};

}  // namespace engine
