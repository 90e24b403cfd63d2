#include "engine/core/clock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {
LocalDate from_tm(const std::tm& t) { return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday}; }
}  // namespace

LocalDate Clock::local_date(std::int64_t unix_seconds) const {
    const std::time_t t = static_cast<std::time_t>(unix_seconds);
    std::tm out{};
    localtime_r(&t, &out);
    return from_tm(out);
}

std::int64_t SystemClock::unix_seconds() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

LocalDate FakeClock::local_date(std::int64_t unix_seconds) const {
    const std::time_t t = static_cast<std::time_t>(unix_seconds + utc_offset_);
    std::tm out{};
    gmtime_r(&t, &out);
    return from_tm(out);
}

}  // namespace engine
