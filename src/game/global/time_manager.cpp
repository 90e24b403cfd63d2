/*
 * Reads the clock into a new time record and answers whether a day has passed since another.
 */
#include "game/global/time_manager.h"

namespace game {

TimeResourcePtr TimeManager::get_current_time_resource() const {
    return TimeResource::at(clock_, clock_.unix_seconds());
}

bool TimeManager::is_next_day(const TimeResource& t) const { return get_current_time_resource()->is_next_day(t); }

}  // namespace game
