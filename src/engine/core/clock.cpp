/*
 * Turns Unix seconds into a calendar day and a second of that day, going through the machine's
 * zone in Clock and through a fixed offset in FakeClock.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {
// tm counts years from 1900 and months from 0: tm_year 126 with tm_mon 0 becomes year 2026, month
// 1.
LocalDate from_tm(const std::tm& t) { return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday}; }
std::int64_t seconds_of(const std::tm& t) { return t.tm_hour * 3600LL + t.tm_min * 60LL + t.tm_sec; }
}  // namespace

LocalDate Clock::local_date(std::int64_t unix_seconds) const {
    const std::time_t t = static_cast<std::time_t>(unix_seconds);
    std::tm out{};
    localtime_r(&t, &out);
    return from_tm(out);
}

std::int64_t Clock::local_second_of_day(std::int64_t unix_seconds) const {
    const std::time_t t = static_cast<std::time_t>(unix_seconds);
    std::tm out{};
    localtime_r(&t, &out);
    return seconds_of(out);
}

std::int64_t SystemClock::unix_seconds() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

LocalDate FakeClock::local_date(std::int64_t unix_seconds) const {
    // Shifting first and then reading as UTC keeps the machine's zone out: with an offset of
    // 28800, moment 0 reads as 08:00.
    const std::time_t t = static_cast<std::time_t>(unix_seconds + utc_offset_);
    std::tm out{};
    gmtime_r(&t, &out);
    return from_tm(out);
}

std::int64_t FakeClock::local_second_of_day(std::int64_t unix_seconds) const {
    const std::time_t t = static_cast<std::time_t>(unix_seconds + utc_offset_);
    std::tm out{};
    gmtime_r(&t, &out);
    return seconds_of(out);
}

}  // namespace engine
