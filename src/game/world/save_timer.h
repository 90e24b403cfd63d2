// SaveTimer: the world's periodic save. A one-shot timer (its period is a scene setting) that starts when it
// enters; at each expiry it raises `save`, and when the world's `save` switch is on it flushes the store to the
// current slot and starts again. With the switch off that first `save` is the only one. A run faster than the
// clock (the simulator) can ask for a least time of the wall clock between two writes: expiries sooner than that
// raise `save` and write nothing. Owned by the world scene.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/timer.h"

namespace game {

class SaveTimer : public engine::Timer {
public:
    SaveTimer() = default;

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    void ready() override;

    // Seconds of the clock (the Clock service) that must pass between two writes; 0, the default, writes at
    // every expiry.
    void set_least_clock_seconds(std::int64_t seconds) { least_clock_seconds_ = seconds; }
    std::int64_t get_least_clock_seconds() const { return least_clock_seconds_; }

private:
    void on_timeout();

    std::int64_t least_clock_seconds_ = 0;
    std::optional<std::int64_t> last_write_;  // the clock's time of the last write
};

// For runs that play far faster than the clock (the simulator, benchmarks): the world's periodic save writes at
// most once a second of the clock. A played game writes every 10 s of its clock; at a thousand times its pace those
// 10 game seconds pass in 10 ms, and writing then would be most of the run. What a crash can lose stays bounded by
// the wall time; the slot is written in full at the end either way. Nothing without a save timer.
void pace_saves_by_clock(engine::Node& world);

}  // namespace game
