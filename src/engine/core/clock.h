// Wall-clock time of the game (check-in days, offline time). Game time comes from the scene tree.
// Clock is the interface; SystemClock reads the machine, FakeClock is set by tests.
#pragma once

#include <cstdint>

namespace engine {

struct LocalDate {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;    // 1..31
    friend bool operator==(const LocalDate&, const LocalDate&) = default;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the Unix epoch.
    virtual std::int64_t unix_seconds() const = 0;
    // The calendar day in the player's time zone for a moment.
    virtual LocalDate local_date(std::int64_t unix_seconds) const;
    // Seconds since local midnight for a moment.
    virtual std::int64_t local_second_of_day(std::int64_t unix_seconds) const;
    LocalDate today() const { return local_date(unix_seconds()); }
};

class SystemClock final : public Clock {
public:
    std::int64_t unix_seconds() const override;
};

class FakeClock final : public Clock {
public:
    explicit FakeClock(std::int64_t now = 1'767'225'600) : now_(now) {}  // 2026-01-01 00:00 UTC
    std::int64_t unix_seconds() const override { return now_; }
    void set(std::int64_t now) { now_ = now; }
    void advance(std::int64_t seconds) { now_ += seconds; }
    // Tests fix the zone so that calendar days do not depend on the machine.
    LocalDate local_date(std::int64_t unix_seconds) const override;
    std::int64_t local_second_of_day(std::int64_t unix_seconds) const override;
    void set_utc_offset(std::int64_t seconds) { utc_offset_ = seconds; }

private:
    std::int64_t now_;
    std::int64_t utc_offset_ = 0;
};

}  // namespace engine
