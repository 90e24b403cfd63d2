// The gacha and the roster played through the real binary: a new hero pulls ten with granted stones, watches the
// cards (skipping the rest), deploys a companion, sees it on the field beside the hero and quits; the slot holds
// the ten draws, the companion and the line-up, and the next start finds the companion deployed and fighting again.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/variant.h"
#include "game/gacha/gacha_record.h"
#include "game/records/friend_data.h"
#include "support/scripted_play.h"

namespace {

using Type = game::Reward::REWARD_TYPE;

// The first level's reward popup comes at once; the level-up summary follows it.
const std::string PAST_THE_FIRST_LEVEL =
    "wait 7\nexpect_text Popup/TitleLabel 升级！获得奖励\nclick Popup/YesBtn\nstep 2\n"
    "expect_visible LevelUpAnimation\nkey Escape\nstep 2\n";
// The made buttons sit in the 更多 slide-out, which slides back once a page opens.
std::string open_page(const std::string& button) {
    return "click ShowMoreBtn\nstep 30\nclick PageButtons/" + button + "\nstep 30\n";
}
// Escape answers or closes what is open, takes the page home, and on the home page closes the game, which saves.
std::string close_the_game() {
    std::string s;
    for (int i = 0; i < 6; ++i) s += "key Escape\nstep 1\n";
    return s + "quit\n";
}

test_support::GameRun play(const test_support::TempDir& saves, const std::string& mode, const std::string& script) {
    return test_support::run_script(saves, mode + " --slot 1 --seed 3", script);
}

TEST(GachaPlay, TenPullsAndADeployedCompanionComeBackAfterARestart) {
    test_support::TempDir saves;
    const std::string pull_and_deploy =
        PAST_THE_FIRST_LEVEL + "set master.gacha_money 10\n" + open_page("GachaBtn") +
        "click PullTenBtn\nstep 1\nexpect_text StonesLabel 神恩石：0\nexpect_visible PullAnimation\n"
        "wait 2\nexpect_visible ResultView\nclick SkipBtn\nwait 1\nclick ContinueBtn\nstep 2\n"
        "expect_hidden ResultView\n"
        // Whatever the ten gave, this companion is owned too.
        "emit get_friend 8001\nkey Escape\nstep 2\n" +
        open_page("FriendsBtn") +
        "click Slot1/ChangeBtn\nstep 2\nexpect_visible FriendsInventory\n"
        "click Rows/SelectFriendItem/YesBtn\nstep 2\nexpect_hidden FriendsInventory\n"
        "expect_text Slot1/ChangeBtn 卸下\nkey Escape\nstep 2\n"
        // Beside the hero at once, and still there while the fight goes on.
        "expect_visible BaseFriend\nwait 4\nexpect_visible BaseFriend\n" +
        test_support::LET_THE_SLOT_SAVE + close_the_game();
    const auto first = play(saves, "--new-game 祈愿者", pull_and_deploy);
    ASSERT_EQ(first.status, 0) << first.output;

    const test_support::SavedSlots slots(saves);
    const engine::ListPtr history = slots.get("gacha_history").as_list();
    ASSERT_NE(history, nullptr);
    ASSERT_EQ(history->items.size(), 10u);
    std::int64_t xp_books = 0;
    for (const engine::Variant& item : history->items) {
        const auto record = item.as<game::GachaRecord>();
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->pool, 1002);
        if (record->type == Type::XP_BOOK_1) xp_books += record->value;
    }
    EXPECT_EQ(slots.get("gacha_money").to_int(-1), 0);
    // The books the pull won are in the slot.
    const engine::MapPtr books = slots.get("master_xp_book_inventory").as_map();
    ASSERT_NE(books, nullptr);
    EXPECT_GE(books->find(19)->to_int(), xp_books);
    const engine::MapPtr line_up = slots.get("friends_current_friends").as_map();
    ASSERT_NE(line_up, nullptr);
    ASSERT_NE(line_up->find(1), nullptr);
    const std::int64_t deployed = line_up->find(1)->to_int();
    const engine::MapPtr roster = slots.get("friends_inventory_inventory").as_map();
    ASSERT_NE(roster, nullptr);
    ASSERT_NE(roster->find(deployed), nullptr);
    EXPECT_NE(roster->find(deployed)->as<game::FriendData>(), nullptr);
    EXPECT_NE(roster->find(8001), nullptr);

    // The next start spawns the line-up again and the page shows it; the history reads back.
    const auto second = play(saves, "--continue",
                             std::string(test_support::CLOSE_THE_OFFLINE_REWARD) +
                                 "step 10\nexpect_visible BaseFriend\n" + open_page("FriendsBtn") +
                                 "expect_text Slot1/ChangeBtn 卸下\nkey Escape\nstep 2\n" + open_page("GachaBtn") +
                                 "click HistoryBtn\nstep 2\nexpect_visible HistoryRows/GachaHistoryRow\nquit\n");
    ASSERT_EQ(second.status, 0) << second.output;
}

}  // namespace
