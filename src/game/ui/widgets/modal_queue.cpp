/*
 * Shows panels one after another: push() puts a panel up at once or queues it, and process()
 * checks the shown one and, when it has gone, takes the next from the front. The shown panel is
 * held by a weak reference only, so it need not report its own closing.
 */
#include "game/ui/widgets/modal_queue.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/scene/node2d.h"
#include "engine/ui/control.h"

namespace game {

engine::Node* ModalQueue::shown() const {
    engine::Node* up = shown_.get();
    if (!up || up->is_queued_for_deletion() || !up->is_inside_tree()) return nullptr;
    // A hidden panel counts as gone even while it is still in the tree.
    if (const auto* drawn = dynamic_cast<const engine::Node2D*>(up); drawn && !drawn->is_visible()) return nullptr;
    return up;
}

void ModalQueue::push(std::unique_ptr<engine::Node> panel, engine::Node& container, bool first) {
    if (!panel) return;
    Waiting next{std::move(panel), engine::WeakRef<engine::Node>(container)};
    // The queue is checked too: a panel may have closed with others waiting for the next
    // process(), and a new one must not overtake them.
    if (!shown() && waiting_.empty()) {
        show(std::move(next));
        return;
    }
    if (first)
        waiting_.push_front(std::move(next));
    else
        waiting_.push_back(std::move(next));
}

void ModalQueue::process(double /*delta*/) {
    if (shown()) return;
    shown_.reset();
    // Goes on past a panel that show() drops because its container has gone.
    while (!waiting_.empty() && !shown()) {
        Waiting next = std::move(waiting_.front());
        waiting_.pop_front();
        show(std::move(next));
    }
}

void ModalQueue::show(Waiting next) {
    engine::Node* container = next.container.get();
    if (!container) {
        engine::log_warn("弹出面板 {} 的容器已不在，不再显示", next.panel->get_name());
        return;
    }
    engine::Node* up = container->add_child(std::move(next.panel));
    // A panel over the battle is one picture with its dimmer once it has popped in.
    if (auto* panel = dynamic_cast<engine::Control*>(up)) panel->set_keep_drawing(true);
    shown_ = engine::WeakRef<engine::Node>(up);
}

}  // namespace game
