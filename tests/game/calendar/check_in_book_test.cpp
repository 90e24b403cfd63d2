// The seven-day check-in over a started game on the fake clock: day n opens n days after the calendar was set,
// a claimed day stays claimed across a load, missed days wait, and an ascension starts the calendar again.
#include "game/calendar/check_in_book.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_fixture.h"

namespace {

using game::CheckInBook;
using game::ClaimResult;
// Days are counted as 86,400 seconds from the start of the calendar, not by the change of date.
constexpr std::int64_t CALENDAR_DAY = 86'400;

// Drives the book through the bus and a clock moved by hand. The member order matters: the book is
// a reference into the services of f, and the listener is destroyed before f and its bus.
class CheckInBookTest : public ::testing::Test {
protected:
    CheckInBookTest() {
        f.bus->new_tips.connect(*listener, [this](const std::string& text) { tips.push_back(text); });
    }

    // The book sets up or takes over its calendar at this signal, so tests send it before they
    // claim.
    void load() { f.bus->load_save.emit(); }

    test_support::GameFixture f;
    CheckInBook& book = f.services.get<CheckInBook>();
    std::unique_ptr<engine::Object> listener = std::make_unique<engine::Object>();
    std::vector<std::string> tips;
};

TEST_F(CheckInBookTest, NothingCanBeClaimedBeforeASlotIsLoaded) {
    EXPECT_FALSE(book.claimable(0));
    EXPECT_EQ(book.claim(0), ClaimResult::TOO_EARLY);
    EXPECT_FALSE(book.checked(0));
}

TEST_F(CheckInBookTest, DayNOpensNDaysAfterTheFirstVisitAndNotASecondEarlier) {
    const std::int64_t first = f.clock->unix_seconds();
    load();
    for (int day = 0; day < CheckInBook::DAYS; ++day) {
        SCOPED_TRACE(day);
        ASSERT_TRUE(book.target_time(day));
        EXPECT_EQ(book.target_time(day)->unix_seconds, first + day * CALENDAR_DAY);
        // Looks one second to either side of the opening. For day 2 that is 172,799 s after the
        // start, still shut, then 172,800 s and 172,801 s, both open. For day 0 the first offset
        // lies before the calendar began, and even that day is shut then.
        for (const auto& [offset, open] : {std::pair{-1, false}, std::pair{0, true}, std::pair{1, true}}) {
            f.clock->set(first + day * CALENDAR_DAY + offset);
            EXPECT_EQ(book.claimable(day), open) << offset;
        }
        // The next day stays shut meanwhile.
        if (day + 1 < CheckInBook::DAYS) {
            // The clock stands one second past this day's opening, so the next is still 86,399 s
            // away.
            EXPECT_FALSE(book.claimable(day + 1));
        }
    }
}

TEST_F(CheckInBookTest, TooEarlySaysSoAndGrantsNothing) {
    load();
    const std::int64_t coins = f.master->coins();
    EXPECT_EQ(book.claim(1), ClaimResult::TOO_EARLY);
    EXPECT_EQ(tips, std::vector<std::string>{CheckInBook::TOO_EARLY_TIP});
    EXPECT_FALSE(book.checked(1));
    EXPECT_EQ(f.master->coins(), coins);
}

TEST_F(CheckInBookTest, AClaimedDayPaysOnceAndStaysClaimedAfterALoad) {
    load();
    const std::int64_t coins = f.master->coins();
    const auto rewards = book.reward_list(0);
    ASSERT_FALSE(rewards.empty());
    EXPECT_EQ(book.claim(0), ClaimResult::CLAIMED);
    EXPECT_GT(f.master->coins(), coins);
    const std::int64_t paid = f.master->coins();
    EXPECT_EQ(book.claim(0), ClaimResult::ALREADY_CLAIMED);
    // The claim is in the saver's data at once, without a save being asked for.
    EXPECT_EQ(f.saver->get_data(CheckInBook::checked_key(0)).to_bool(), true);
    // The two times agree because the clock has not moved between the load and the claim.
    EXPECT_EQ(f.master->last_checkin_time()->unix_seconds, book.target_time(0)->unix_seconds);
    const std::int64_t target = book.target_time(0)->unix_seconds;
    f.clock->advance(3 * CALENDAR_DAY);
    // A calendar started anew by this load would move the target by 259,200 s and open day 0 for a
    // second payment.
    load();
    EXPECT_TRUE(book.checked(0));
    EXPECT_EQ(book.target_time(0)->unix_seconds, target);  // the calendar of the slot stands
    EXPECT_EQ(book.claim(0), ClaimResult::ALREADY_CLAIMED);
    EXPECT_EQ(f.master->coins(), paid);
}

TEST_F(CheckInBookTest, MissedDaysWaitAndOpenDaysAreClaimedInAnyOrder) {
    load();
    // Two days after the start, indices 0, 1 and 2 are open and 3 is not.
    f.clock->advance(2 * CALENDAR_DAY);
    for (int day : {2, 0, 1}) EXPECT_EQ(book.claim(day), ClaimResult::CLAIMED) << day;
    EXPECT_EQ(book.claim(3), ClaimResult::TOO_EARLY);
    f.clock->advance(4 * CALENDAR_DAY);  // the last day, three days late
    // Six days have now passed in all, so the last index, 6, opens at exactly this second.
    EXPECT_EQ(book.claim(6), ClaimResult::CLAIMED);
    // An open day does not lapse, and the refused claim above has not used it up.
    EXPECT_TRUE(book.claimable(3));
}

TEST_F(CheckInBookTest, AClockSetBackShutsTheDaysItHadOpenedWithoutMovingThem) {
    load();
    const std::int64_t start = book.target_time(0)->unix_seconds;
    f.clock->advance(-CALENDAR_DAY);
    // This load happens a day before the stored start. The calendar must stay where it is instead
    // of starting again from the earlier time.
    load();
    EXPECT_EQ(book.target_time(0)->unix_seconds, start);
    EXPECT_EQ(book.claim(0), ClaimResult::TOO_EARLY);
}

TEST_F(CheckInBookTest, AnAscensionStartsTheCalendarAgainFromItsLoad) {
    load();
    f.clock->advance(CALENDAR_DAY);
    ASSERT_EQ(book.claim(1), ClaimResult::CLAIMED);
    f.clock->advance(10 * CALENDAR_DAY);
    // The flag goes into the saver's data under the master's own key, so the next load takes the
    // slot for one that has just ascended.
    f.saver->set_data(std::string(f.master->flyed_just_now.key()), true);
    load();
    EXPECT_FALSE(book.checked(1));
    // The new start is the time of this load, eleven days after the first one, so day 1 is shut
    // again although its old opening is long past.
    EXPECT_EQ(book.target_time(0)->unix_seconds, f.clock->unix_seconds());
    EXPECT_FALSE(book.claimable(1));
    EXPECT_EQ(f.saver->get_data(CheckInBook::checked_key(1)).to_bool(), false);
}

}  // namespace
