// SaveTimer: the world's periodic save. A one-shot timer (its period is a scene setting) that starts when it
// enters; at each expiry it raises `save`, and when the world's `save` switch is on it flushes the store to the
// current slot and starts again. With the switch off that first `save` is the only one. Owned by the world scene.
#pragma once

#include "engine/scene/timer.h"

namespace game {

class SaveTimer : public engine::Timer {
public:
    SaveTimer() = default;

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    void ready() override;

private:
    void on_timeout();
};

}  // namespace game
