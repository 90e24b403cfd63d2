// SceneTimer: a one-shot countdown made by SceneTree::create_timer, for waits; not a node.
// Shared: the tree holds it until it fires, or drops it early once nobody else holds or listens to it.
#pragma once

#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace engine {

class SceneTimer : public Object {
public:
    SceneTimer(double seconds, bool process_in_physics)
        : time_left_(seconds > 0 ? seconds : 0), physics_(process_in_physics) {}

    double time_left() const { return time_left_; }
    bool is_process_in_physics() const { return physics_; }
    bool has_fired() const { return fired_; }

    Signal<SceneTimer> timeout;

private:
    friend class SceneTree;
    // True when this tick reached the deadline (the tree then emits and drops it).
    bool tick(double delta);
    void emit_timeout() { timeout.emit(); }

    double time_left_;
    bool physics_;
    bool fired_ = false;
};

}  // namespace engine
