/*
 * Holds seven day records in memory, each a target time and a claimed flag, and writes every
 * change of them through to the saver. A world's start fills them with a calendar counted from
 * now, and the load_save event then refills them from the slot's keys. The queries read these
 * records; claim changes one, saves it, pays out and emits changed so that listeners redraw.
 */
#include "game/calendar/check_in_book.h"

#include "engine/core/log.h"
#include "game/calendar/slot_day.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/global/tessel_saver.h"
#include "game/global/time_manager.h"

namespace game {

CheckInBook::CheckInBook(EventBus& bus, TesselSaver& saver, Master& master, TimeManager& time)
    : bus_(bus), saver_(saver), master_(master), time_(time) {
    bus_.load_save.connect(*this, [this] { on_load_save(); });
}

const CheckInBook::Day* CheckInBook::day_at(int day) const {
    // The range check behind the public calls: 0 to 6 give a record, while -1 or 7 give null,
    // which the queries turn into an empty time, false or an empty list.
    return day >= 0 && day < DAYS ? &days_[static_cast<std::size_t>(day)] : nullptr;
}

TimeResourcePtr CheckInBook::target_time(int day) const {
    const Day* d = day_at(day);
    return d ? d->target : nullptr;
}

bool CheckInBook::checked(int day) const {
    const Day* d = day_at(day);
    return d && d->checked;
}

bool CheckInBook::claimable(int day) const {
    const Day* d = day_at(day);
    // From the target second on: the first day is there as soon as the page is.
    return d && d->target && !d->checked && !d->target->is_larger_than_time(*time_.get_current_time_resource());
}

std::vector<RewardPtr> CheckInBook::reward_list(int day) const {
    if (!day_at(day)) return {};
    return master_.get_days_reward_list_by_id(FIRST_REWARD_ID + day);
}

ClaimResult CheckInBook::claim(int day) {
    // A day out of range gets the same answer as a claimed one, with no tip shown.
    if (!day_at(day) || checked(day)) return ClaimResult::ALREADY_CLAIMED;
    if (!claimable(day)) {
        engine::log_info(TOO_EARLY_TIP);
        bus_.new_tips.emit(TOO_EARLY_TIP);
        return ClaimResult::TOO_EARLY;
    }
    Day& d = days_[static_cast<std::size_t>(day)];
    // Marked first: a reward's popup may lead anywhere, and the day must already be taken by then.
    d.checked = true;
    write(day);
    engine::log_info("签到成功");
    // Records the day's target time, not the moment of the claim: day 2 claimed on day 5 stores
    // day 2's time.
    master_.last_checkin_time.set(d.target->copy());
    for (const RewardPtr& reward : reward_list(day))
        if (reward) reward->get_reward(true);
    changed.emit();
    return ClaimResult::CLAIMED;
}

void CheckInBook::begin_world() {
    for (int day = 0; day < DAYS; ++day) {
        // Replaces the whole record, so the claimed flag falls back to false along with the new
        // time.
        days_[static_cast<std::size_t>(day)] = Day{.target = time_from_now(day)};
        write(day);
    }
    changed.emit();
}

void CheckInBook::on_load_save() {
    // After an ascension the calendar starts again from now; otherwise the slot's days stand.
    const bool fresh = slot_just_ascended(saver_, master_);
    for (int day = 0; day < DAYS; ++day) {
        Day& d = days_[static_cast<std::size_t>(day)];
        d = Day{};
        if (!fresh) {
            if (saver_.has_key(time_key(day))) d.target = saver_.get_data(time_key(day)).as<TimeResource>();
            if (saver_.has_key(checked_key(day))) d.checked = saver_.get_data(checked_key(day)).to_bool();
        }
        // Fills in a day whose time was missing, still the start value, or skipped above because
        // the calendar is fresh.
        if (!d.target || d.target->is_start_value()) d.target = time_from_now(day);
        // Written back even when nothing changed, so the store holds both keys of each day after a
        // load.
        write(day);
    }
    changed.emit();
}

TimeResourcePtr CheckInBook::time_from_now(int day) const {
    TimeResourcePtr t = time_.get_current_time_resource();
    // Day 0 takes no step and is the current time itself; day 3 takes three steps, each from the
    // result of the one before.
    for (int i = 0; i < day; ++i) t = t->get_next_day_time(time_.clock());
    return t;
}

void CheckInBook::write(int day) const {
    const Day& d = days_[static_cast<std::size_t>(day)];
    saver_.set_data(time_key(day), d.target);
    saver_.set_data(checked_key(day), d.checked);
}

}  // namespace game
