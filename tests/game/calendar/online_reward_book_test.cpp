// The online-time rewards over a started game: each row opens after its seconds of play, pays once, and the
// played seconds and claims survive a load of the same day; a later day starts both again.
#include "game/calendar/online_reward_book.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/resources/time_resource.h"
#include "support/game_fixture.h"

namespace {

using game::ClaimResult;
using game::OnlineRewardBook;
constexpr std::int64_t ONLINE_DAY = 86'400;

class OnlineRewardBookTest : public ::testing::Test {
protected:
    OnlineRewardBookTest() {
        f.clock->set(f.clock->unix_seconds() + 12 * 3600);
        f.master->last_leave_time.set(game::TimeResource::at(*f.clock, f.clock->unix_seconds()));
        f.bus->new_tips.connect(*listener, [this](const std::string& text) { tips.push_back(text); });
    }

    void load() { f.bus->load_save.emit(); }
    // Play time in frames of a sixtieth, as the page hands it over.
    void play(int seconds) {
        for (int i = 0; i < seconds * 60; ++i) book.add_play_time(1.0 / 60);
    }

    test_support::GameFixture f;
    OnlineRewardBook& book = f.services.get<OnlineRewardBook>();
    std::unique_ptr<engine::Object> listener = std::make_unique<engine::Object>();
    std::vector<std::string> tips;
};

TEST_F(OnlineRewardBookTest, EveryRowOfTheTableOpensAfterItsSecondsOfPlay) {
    load();
    const std::vector<std::int64_t> ids = book.ids();
    ASSERT_EQ(ids.size(), f.master->online_rewards().size());
    std::int64_t played = 0;
    for (std::int64_t id : ids) {
        SCOPED_TRACE(id);
        const std::int64_t need = book.need_time(id);
        ASSERT_GT(need, played);
        play(static_cast<int>(need - 1 - played));
        EXPECT_FALSE(book.claimable(id));
        EXPECT_EQ(book.seconds_left(id), 1);
        play(1);
        played = need;
        EXPECT_EQ(book.played_seconds(), need);
        EXPECT_TRUE(book.claimable(id));
    }
}

TEST_F(OnlineRewardBookTest, TooEarlySaysSoThenARowPaysItsRewardsOnce) {
    load();
    const std::int64_t first = book.ids().front();
    const std::int64_t coins = f.master->coins();
    EXPECT_EQ(book.claim(first), ClaimResult::TOO_EARLY);
    EXPECT_EQ(tips, std::vector<std::string>{OnlineRewardBook::TOO_EARLY_TIP});
    play(static_cast<int>(book.need_time(first)));
    ASSERT_EQ(book.reward_list(first).size(), 1u);  // 500 coins
    EXPECT_EQ(book.claim(first), ClaimResult::CLAIMED);
    EXPECT_EQ(f.master->coins(), coins + 500);
    EXPECT_EQ(book.claim(first), ClaimResult::ALREADY_CLAIMED);
    EXPECT_FALSE(book.claimable(first));
    EXPECT_EQ(f.master->coins(), coins + 500);
}

TEST_F(OnlineRewardBookTest, PlayBeforeTheSlotIsLoadedCountsNothing) {
    play(120);
    EXPECT_EQ(book.played_seconds(), 0);
    EXPECT_FALSE(book.claimable(book.ids().front()));
}

TEST_F(OnlineRewardBookTest, ARestartKeepsTheWaitAndTheClaimsOfTheDayAndALaterDayStartsThemAgain) {
    load();
    const std::int64_t first = book.ids().front();
    play(static_cast<int>(book.need_time(first)) + 30);
    ASSERT_EQ(book.claim(first), ClaimResult::CLAIMED);
    const std::int64_t played = book.played_seconds();
    f.bus->save.emit();
    f.clock->advance(3600);
    load();
    EXPECT_EQ(book.played_seconds(), played);
    EXPECT_TRUE(book.claimed(first));
    EXPECT_EQ(book.claim(first), ClaimResult::ALREADY_CLAIMED);
    f.clock->advance(ONLINE_DAY);
    load();
    EXPECT_EQ(book.played_seconds(), 0);
    EXPECT_FALSE(book.claimed(first));
    // The clock set back to where it was: the day already played stays as it is now.
    play(10);
    f.bus->save.emit();
    f.clock->advance(-ONLINE_DAY);
    load();
    EXPECT_EQ(book.played_seconds(), 10);
}

}  // namespace
