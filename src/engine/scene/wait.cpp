/*
 * Unhooks a dying coroutine frame from the node that owns it, and resumes coroutines when their
 * tree timer runs out.
 */
#include "engine/scene/wait.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_tree.h"

namespace engine {

Task::promise_type::~promise_type() {
    if (owner) owner->forget_task(Handle::from_promise(*this));
}

SecondsWait::SecondsWait(SceneTree* tree, double seconds, bool process_in_physics) {
    if (!tree) {
        log_warn("等待 {} 秒: 不在场景树中, 不等待", seconds);
        return;
    }
    timer_ = tree->create_timer(seconds, process_in_physics);
}

void SecondsWait::await_suspend(std::coroutine_handle<> handle) {
    handle_ = handle;
    // Resuming may free the frame holding this awaiter, so nothing may follow resume() here.
    timer_->timeout.connect(listener_, [this] { handle_.resume(); });
}

}  // namespace engine
