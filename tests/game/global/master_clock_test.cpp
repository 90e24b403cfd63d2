// The clock cannot be turned into rewards: time away is paid once however the clock moves, and the daily limits
// renew at most once a day of real time whatever the local date says.
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "game/global/master_fixture.h"

namespace {

using Clocked = test_support::MasterFixture;
constexpr std::int64_t DAY = 86'400;

TEST_F(Clocked, TurningTheClockBackAndForwardPaysTheTimeAwayOnce) {
    const std::int64_t left = clock.unix_seconds() + 10 * 3600;
    clock.set(left);
    bus.save.emit();
    ASSERT_EQ(master.last_leave_time()->unix_seconds, left);

    // A day back: nothing is owed, and the save keeps the later leave time.
    clock.set(left - DAY);
    master.get_offline_reward();
    bus.save.emit();
    EXPECT_EQ(master.last_leave_time()->unix_seconds, left);
    EXPECT_EQ(saver.get_data("last_leave_time").as<game::TimeResource>()->unix_seconds, left);

    // Forward again, 100 s past the real leave: 100 s are paid (2.25 experience a second for a new hero),
    // not the day the clock went back.
    clock.set(left + 100);
    popups.clear();
    master.get_offline_reward();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_NE(popups[0].second.find("经验 225"), std::string::npos) << popups[0].second;
    // Closing the game keeps the rule too.
    clock.set(left - 5);
    engine::Node world;
    master.world = &world;                    // a world is running
    EXPECT_FALSE(master.on_close_request());  // no slot chosen, nothing written, but the time is kept
    EXPECT_EQ(master.last_leave_time()->unix_seconds, left);
}

TEST_F(Clocked, DailyLimitsRenewOnceADayOfRealTimeWhateverTheZone) {
    struct Case {
        const char* what;
        std::int64_t leave_offset;  // seconds after 2026-01-01 00:00 UTC
        std::int64_t load_offset;
        std::int64_t zone;  // the machine's UTC offset at load
        bool renews;
    };
    const Case cases[] = {
        {"the same day", 3600, 20 * 3600, 0, false},
        {"the next day", 23 * 3600, DAY + 3600, 0, true},
        {"a zone moved two hours east across midnight", 23 * 3600, 23 * 3600 + 60, 2 * 3600, false},
        {"a zone moved east, then a real day later", 23 * 3600, DAY + 23 * 3600 + 60, 2 * 3600, true},
        {"the clock a day back", DAY + 3600, 3600, 0, false},
    };
    const std::int64_t base = clock.unix_seconds();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clock.set_utc_offset(0);
        clock.set(base + c.leave_offset);
        master.current_save_slot.set("slot1");
        master.today_watch_ad_count.set(3);
        master.buyed_prime_access_today.set(true);
        master.last_daily_reset.set(0);
        master.last_leave_time.set(game::TimeResource::at(clock, clock.unix_seconds()));
        ASSERT_TRUE(saver.save("slot1"));

        clock.set(base + c.load_offset);
        clock.set_utc_offset(c.zone);
        ASSERT_EQ(saver.load_save("slot1"), game::LoadResult::OK);
        bus.load_save.emit();
        EXPECT_EQ(master.today_watch_ad_count(), c.renews ? 0 : 3);
        EXPECT_EQ(master.buyed_prime_access_today(), !c.renews);
        ASSERT_TRUE(saver.del_save("slot1"));
    }
}

TEST_F(Clocked, AfterARenewalTheNextComesADayLaterEvenWhenTheDateChangesSooner) {
    master.current_save_slot.set("slot1");
    clock.set(clock.unix_seconds() + DAY + 8 * 3600);  // day 2, 08:00
    master.last_leave_time.set(game::TimeResource::at(clock, clock.unix_seconds() - DAY));
    master.today_watch_ad_count.set(3);
    bus.load_save.emit();
    ASSERT_EQ(master.today_watch_ad_count(), 0);

    // Leave at 09:00, come back at 23:30 with the zone twelve hours east: a later date, the same real day.
    master.today_watch_ad_count.set(2);
    clock.advance(3600);
    bus.save.emit();
    clock.advance(14 * 3600 + 1800);
    clock.set_utc_offset(12 * 3600);
    bus.load_save.emit();
    EXPECT_EQ(master.today_watch_ad_count(), 2);
}

}  // namespace
