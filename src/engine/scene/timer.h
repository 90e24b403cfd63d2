// Timer: a node that emits `timeout` after wait_time game seconds, once or repeatedly.
// Owned like any node by its parent. It counts frame time after the process pass (or physics steps when
// process_in_physics); a repeating timer carries its overshoot, so its phase never drifts. One tick fires at most
// MAX_TIMEOUTS_PER_TICK times; the periods past that are dropped, the phase kept.
#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace engine {

class Timer : public Node {
public:
    Timer() = default;
    explicit Timer(std::string name) : Node(std::move(name)) {}

    // A period far shorter than the frame would otherwise fire millions of times in one tick.
    static constexpr int MAX_TIMEOUTS_PER_TICK = 16;

    static const ClassInfo& static_class_info();
    const ClassInfo& class_info() const override { return static_class_info(); }

    double get_wait_time() const { return wait_time_; }
    // Takes effect from the next start(); a non-positive time is refused.
    void set_wait_time(double seconds);
    bool is_one_shot() const { return one_shot_; }
    void set_one_shot(bool one_shot) { one_shot_ = one_shot; }
    // Starts by itself when first ready.
    bool has_autostart() const { return autostart_; }
    void set_autostart(bool autostart) { autostart_ = autostart; }
    bool is_process_in_physics() const { return physics_; }
    void set_process_in_physics(bool physics) { physics_ = physics; }
    bool is_paused() const { return paused_; }
    void set_paused(bool paused) { paused_ = paused; }

    using Node::start;  // coroutines
    // (Re)starts the countdown; a given time becomes the new wait_time.
    void start(std::optional<double> seconds = std::nullopt);
    void stop();
    bool is_stopped() const { return stopped_; }
    double time_left() const { return stopped_ ? 0.0 : time_left_; }

    Signal<Timer> timeout;

protected:
    void engine_enter_tree() override;
    void engine_ready() override;
    void engine_exit_tree() override;

private:
    friend class SceneTree;
    void tick(double delta);

    double wait_time_ = 1.0;
    double time_left_ = 0;
    bool one_shot_ = false;
    bool autostart_ = false;
    bool physics_ = false;
    bool paused_ = false;
    bool stopped_ = true;
};

}  // namespace engine
