/*
 * Checks calendar days, elapsed time and saving of time records. A fake clock supplies the zone
 * offset, so results do not depend on the machine, and each instant is passed in explicitly. A day
 * is told by its local date number, a distance by the seconds between two instants.
 */
#include "game/resources/time_resource.h"

#include <gtest/gtest.h>

#include "engine/core/record_types.h"
#include "engine/save/variant_json.h"
#include "game/global/time_manager.h"

using game::TimeResource;

namespace {
// Exactly midnight, so one second less already falls on the previous day.
constexpr std::int64_t NEW_YEAR_2026 = 1'767'225'600;  // 2026-01-01 00:00:00 UTC
}

TEST(TimeResource, CalendarDaysFollowTheLocalZone) {
    engine::FakeClock clock(NEW_YEAR_2026 - 1);
    // The date is packed as year, month, day in one integer, and the last second of a day is 24 *
    // 3600 - 1 = 86399.
    const auto late = TimeResource::at(clock, NEW_YEAR_2026 - 1);
    EXPECT_EQ(late->date, 20251231);
    EXPECT_EQ(late->second_of_day, 86399);
    const auto next = TimeResource::at(clock, NEW_YEAR_2026);
    EXPECT_TRUE(next->is_next_day(*late));
    // The test has a direction and is strict: an earlier day is not a next day, nor is the same
    // day.
    EXPECT_FALSE(late->is_next_day(*next));
    EXPECT_FALSE(next->is_next_day(*next));
    clock.set_utc_offset(8 * 3600);  // the same instant is already the next morning east of Greenwich
    EXPECT_EQ(TimeResource::at(clock, NEW_YEAR_2026 - 1)->date, 20260101);
}

// A default-built record means that no time was stored yet. Comparisons with it must report
// neither a new day nor elapsed seconds, both directly and through TimeManager.
TEST(TimeResource, StartValueNeverCountsAsANewDayOrAsTimeAway) {
    engine::FakeClock clock(NEW_YEAR_2026);
    const TimeResource start;
    const auto now = TimeResource::at(clock, NEW_YEAR_2026);
    EXPECT_TRUE(start.is_start_value());
    EXPECT_FALSE(now->is_next_day(start));
    EXPECT_EQ(now->get_distance_to_a(start), 0);
    game::TimeManager manager(clock);
    EXPECT_FALSE(manager.is_next_day(start));
}

TEST(TimeResource, DistanceIsNeverNegative) {
    engine::FakeClock clock(NEW_YEAR_2026);
    const auto earlier = TimeResource::at(clock, NEW_YEAR_2026 - 30 * 86400);
    const auto now = TimeResource::at(clock, NEW_YEAR_2026);
    EXPECT_EQ(now->get_distance_to_a(*earlier), 30 * 86400);
    // The difference would be -2,592,000 seconds; it is returned as 0.
    EXPECT_EQ(earlier->get_distance_to_a(*now), 0);  // the clock was set back
    EXPECT_TRUE(now->is_larger_than_time(*earlier));
    EXPECT_FALSE(earlier->is_larger_than_time(*now));
}

TEST(TimeResource, NextDayTimeIsTheSameMomentOneDayLater) {
    engine::FakeClock clock(NEW_YEAR_2026);
    const auto t = TimeResource::at(clock, NEW_YEAR_2026 + 3600);
    const auto next = t->get_next_day_time(clock);
    // One day is added as 86400 seconds, and the date is then worked out again while the time of
    // day stays at 3600.
    EXPECT_EQ(next->unix_seconds, t->unix_seconds + 86400);
    EXPECT_EQ(next->date, 20260102);
    EXPECT_EQ(next->second_of_day, 3600);
}

TEST(TimeResource, ComesBackFromASaveAsATimeResource) {
    engine::RecordTypes types;
    // The type has to be registered before parsing, since from_json uses this registry to rebuild
    // the record.
    types.add<TimeResource>();
    const auto t = std::make_shared<TimeResource>(20260101, 5, NEW_YEAR_2026 + 5);
    std::string error;
    const auto back = engine::from_json(engine::to_json(engine::Variant(t)), types, &error).as<TimeResource>();
    ASSERT_NE(back, nullptr) << error;
    EXPECT_EQ(back->date, 20260101);
    EXPECT_EQ(back->unix_seconds, NEW_YEAR_2026 + 5);
}
