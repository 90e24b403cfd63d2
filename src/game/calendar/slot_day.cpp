/*
 * Answers two questions about a slot from the saver's stored values, taking only the key names
 * from Master, so the answers do not depend on what Master's fields hold.
 */
#include "game/calendar/slot_day.h"

#include <string>

#include "game/global/master.h"
#include "game/global/tessel_saver.h"
#include "game/global/time_manager.h"

namespace game {

bool slot_just_ascended(const TesselSaver& saver, const Master& master) {
    const std::string key(master.flyed_just_now.key());
    return saver.has_key(key) && saver.get_data(key).to_bool();
}

bool new_day_since_slot_left(const TesselSaver& saver, const Master& master, const TimeManager& time) {
    const std::string key(master.last_leave_time.key());
    if (!saver.has_key(key)) return false;
    const TimeResourcePtr left = saver.get_data(key).as<TimeResource>();
    // An empty time counts as no new day, just as a missing key does.
    return left && time.is_next_day(*left);
}

}  // namespace game
