// CheckInBook: the seven-day check-in of a slot. Day n (0-based here, "第 n+1 天" on the page) can be claimed once,
// from n days after the slot's calendar was set, which is at its first load (and again at the load that finishes
// an ascension). Each day's time and claimed state are written at once under "days_check_<n>_time" and
// "days_check_<n>_checked". A service of the calendar system; the page's items show it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "game/resources/time_resource.h"
#include "game/rewards/reward.h"

namespace game {

class EventBus;
class Master;
class TesselSaver;
class TimeManager;

enum class ClaimResult { CLAIMED, TOO_EARLY, ALREADY_CLAIMED };

class CheckInBook : public engine::Object {
public:
    static constexpr int DAYS = 7;
    static constexpr std::int64_t FIRST_REWARD_ID = 1001;  // day n's rewards: row 1001 + n of the day-reward table
    static constexpr const char* TOO_EARLY_TIP = "时间不到，无法签到";

    static std::string time_key(int day) { return "days_check_" + std::to_string(day) + "_time"; }
    static std::string checked_key(int day) { return "days_check_" + std::to_string(day) + "_checked"; }

    CheckInBook(EventBus& bus, TesselSaver& saver, Master& master, TimeManager& time);

    // A world begins (its page is made): a calendar set now, which a slot's load replaces with its own.
    void begin_world();

    // From when day `day` can be claimed; nothing before the slot is loaded or for a day out of 0..6.
    TimeResourcePtr target_time(int day) const;
    bool checked(int day) const;
    // Not claimed yet and its time has come.
    bool claimable(int day) const;
    std::vector<RewardPtr> reward_list(int day) const;
    // Grants every reward of the day, each with its popup, and marks it claimed; too early, a tip says so.
    ClaimResult claim(int day);

    engine::Signal<CheckInBook> changed;

private:
    struct Day {
        TimeResourcePtr target;
        bool checked = false;
    };

    void on_load_save();
    // Day `day`'s time on a calendar set now.
    TimeResourcePtr time_from_now(int day) const;
    void write(int day) const;
    const Day* day_at(int day) const;

    EventBus& bus_;
    TesselSaver& saver_;
    Master& master_;
    TimeManager& time_;
    std::array<Day, DAYS> days_{};
};

}  // namespace game
