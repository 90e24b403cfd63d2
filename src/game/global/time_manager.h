// TimeManager: the game's wall clock for daily renewals and time away, over the registry's engine::Clock.
// One instance lives in the service registry; the times it makes are new shared records.
#pragma once

#include "engine/core/clock.h"
#include "game/resources/time_resource.h"

namespace game {

class TimeManager {
public:
    explicit TimeManager(const engine::Clock& clock) : clock_(clock) {}

    TimeResourcePtr get_current_time_resource() const;
    // Today is a later calendar day than the day of `t`. False for the start value (0, 0, 0): a daily test
    // made before a slot is loaded must not fire at every start; it is made again once the saved time is known.
    bool is_next_day(const TimeResource& t) const;
    const engine::Clock& clock() const { return clock_; }

private:
    const engine::Clock& clock_;
};

}  // namespace game
