// TimeResource: one point in wall-clock time, kept in saves. A shared record; (0, 0, 0) is the start value
// of every stored time and means "never". The three integers are the local calendar date (yyyymmdd), the
// local second of that day and the Unix time in seconds.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/clock.h"
#include "engine/core/record.h"

namespace game {

class TimeResource : public engine::RecordOf<TimeResource> {
public:
    TimeResource() = default;
    TimeResource(std::int64_t date, std::int64_t second_of_day, std::int64_t unix_seconds)
        : date(date), second_of_day(second_of_day), unix_seconds(unix_seconds) {}
    // The moment `unix_seconds` as the clock's zone sees it.
    static std::shared_ptr<TimeResource> at(const engine::Clock& clock, std::int64_t unix_seconds);

    std::int64_t date = 0;           // local calendar day as yyyymmdd, 0 for the start value
    std::int64_t second_of_day = 0;  // local seconds since midnight
    std::int64_t unix_seconds = 0;

    bool is_start_value() const { return date == 0 && second_of_day == 0 && unix_seconds == 0; }
    // This time lies on a later calendar day than `u`; never for the start value on either side.
    bool is_next_day(const TimeResource& u) const;
    // Whole seconds from `u` to this time; 0 when `u` is later (a clock set back) or either is the start value.
    std::int64_t get_distance_to_a(const TimeResource& u) const;
    // The same moment one day later, as the clock's zone sees it.
    std::shared_ptr<TimeResource> get_next_day_time(const engine::Clock& clock) const;
    bool is_larger_than_time(const TimeResource& u) const { return unix_seconds > u.unix_seconds; }

    static const engine::ClassInfo& static_class_info();
};

using TimeResourcePtr = std::shared_ptr<TimeResource>;

}  // namespace game
