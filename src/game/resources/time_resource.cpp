/*
 * Fills a time stamp's three integers from a single Unix time, so that they agree, and compares
 * stamps by calendar date or by elapsed seconds.
 */
#include "game/resources/time_resource.h"

namespace game {

namespace {
constexpr std::int64_t SECONDS_PER_DAY = 86400;

// For 7 March 2024 this is 20240000 + 300 + 7 = 20240307. Later days give larger numbers, but the
// difference of two is not a number of days.
std::int64_t date_number(const engine::LocalDate& d) { return d.year * 10000LL + d.month * 100LL + d.day; }
}  // namespace

std::shared_ptr<TimeResource> TimeResource::at(const engine::Clock& clock, std::int64_t unix_seconds) {
    const engine::LocalDate day = clock.local_date(unix_seconds);
    const std::int64_t second = clock.local_second_of_day(unix_seconds);
    return std::make_shared<TimeResource>(date_number(day), second, unix_seconds);
}

bool TimeResource::is_next_day(const TimeResource& u) const {
    if (is_start_value() || u.is_start_value()) return false;
    // Compares dates, not elapsed time: 00:01 counts as the next day after 23:59, two minutes
    // earlier.
    return date > u.date;
}

std::int64_t TimeResource::get_distance_to_a(const TimeResource& u) const {
    if (is_start_value() || u.is_start_value()) return 0;
    return unix_seconds > u.unix_seconds ? unix_seconds - u.unix_seconds : 0;
}

std::shared_ptr<TimeResource> TimeResource::get_next_day_time(const engine::Clock& clock) const {
    // Going through `at` lets the clock's calendar roll the month: noon on 20240131 becomes
    // 20240201, not 20240132.
    return at(clock, unix_seconds + SECONDS_PER_DAY);
}

const engine::ClassInfo& TimeResource::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("TimeResource");
        i.field("date", &TimeResource::date)
            .field("second_of_day", &TimeResource::second_of_day)
            .field("unix_seconds", &TimeResource::unix_seconds);
        return i;
    }();
    return info;
}

}  // namespace game
