// ModalQueue: the HUD's modal panels (popups, the level-up summary, the stat comparison, the daily reward) on
// screen one at a time. A panel asked for while another is up waits, in the order asked; the next goes up at the
// queue's turn in the frame's process pass once the one on screen has gone, closed or hidden itself. A node of the
// HUD: it owns the waiting panels until they go up, then their container owns them.
#pragma once

#include <deque>
#include <memory>

#include "engine/core/object.h"
#include "engine/scene/node.h"

namespace game {

class ModalQueue : public engine::Node {
public:
    ModalQueue() : engine::Node("ModalQueue") {}

    // `panel` goes up in `container` now when nothing is up, else after those waiting (`first`: before them).
    void push(std::unique_ptr<engine::Node> panel, engine::Node& container, bool first = false);
    // The panel on screen; nullptr when none is (or it is on its way out).
    engine::Node* shown() const;
    std::size_t waiting() const { return waiting_.size(); }
    // The panel of class T on screen or else the first waiting one; nullptr when there is none.
    template <class T>
    T* find() const {
        if (auto* up = dynamic_cast<T*>(shown())) return up;
        for (const Waiting& w : waiting_)
            if (auto* panel = dynamic_cast<T*>(w.panel.get())) return panel;
        return nullptr;
    }

    void process(double delta) override;

private:
    struct Waiting {
        std::unique_ptr<engine::Node> panel;
        engine::WeakRef<engine::Node> container;
    };
    void show(Waiting next);

    std::deque<Waiting> waiting_;
    engine::WeakRef<engine::Node> shown_;
};

}  // namespace game
