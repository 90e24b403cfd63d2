// The quests and the calendar played through the real binary over four runs of one slot, with the clock the game
// sees moved between them (--clock-offset): check-in day 1 at once and day 2 refused, then a day later the free
// draw opened, quit during its spin and shown again, the daily quests renewed once and day 2 claimed, and at last
// the clock set back, which renews nothing and opens no draw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/records/quest_resource.h"
#include "support/scripted_play.h"

namespace {

using test_support::CLOSE_THE_OFFLINE_REWARD;
using test_support::LET_THE_SLOT_SAVE;

constexpr const char* A_DAY_AND_AN_HOUR_LATER = " --clock-offset 90000";
// A minute short of that: the same day, and no time away to level the hero up however slow the machine is.
constexpr const char* A_MINUTE_SHORT_OF_IT = " --clock-offset 89940";

test_support::GameRun play(const test_support::TempDir& saves, const std::string& mode, const std::string& script) {
    return test_support::run_script(saves, mode + " --slot 1 --seed 7", script);
}

engine::Variant saved(const test_support::TempDir& saves, const std::string& key) {
    return test_support::SavedSlots(saves).get(key);
}

// The three daily quests as saved: title and target of each.
std::vector<std::string> daily_quests(const test_support::TempDir& saves) {
    std::vector<std::string> out;
    for (const char* id : {"1", "2", "3"}) {
        const auto quest = saved(saves, std::string("every_day_quest_") + id).as<game::QuestResource>();
        out.push_back(quest ? quest->name + "/" + std::to_string(quest->need_value) : "");
    }
    return out;
}

bool saved_flag(const test_support::TempDir& saves, const std::string& key) { return saved(saves, key).to_bool(); }

// A check-in day claimed on its page: its two rewards' popups answered, the day ticked.
std::string claim_day(int n) {
    const std::string day = "CheckInItem" + std::to_string(n);
    return "click " + day +
           "/ClaimBtn\nstep 5\nexpect_text Popup/TitleLabel 获得奖励！\nkey Return\nstep 30\nkey Return\nstep 30\n"
           "expect_visible " +
           day + "/Tick\n";
}

TEST(QuestsPlay, CheckInTheFreeDrawAndTheDailyQuestsFollowTheClockAndPayOnce) {
    test_support::TempDir saves;

    // The first day: the chain's first quest on the card, day 1 claimed, day 2 refused.
    const auto first =
        play(saves, "--new-game 签到者",
             "step 30\nexpect_text QuestPanel/TitleLabel 击败 10 只怪物\n"
             "click 7DaysCheckinBtn\nstep 5\n" +
                 claim_day(1) +
                 "click CheckInItem2/ClaimBtn\nstep 2\nexpect_text Tips/TextLabel 时间不到，无法签到\n"
                 "key Escape\nstep 5\nclick EveryDayQuestBtn\nstep 5\nexpect_visible EveryDayQuestItem3\n"
                 "key Escape\nstep 5\n" +
                 LET_THE_SLOT_SAVE + "key Escape\n");
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_TRUE(saved_flag(saves, "days_check_0_checked"));
    EXPECT_FALSE(saved_flag(saves, "days_check_1_checked"));
    EXPECT_FALSE(saved_flag(saves, "hud_should_show_every_day_reward"));
    const auto first_day_quests = daily_quests(saves);

    // A day later: the draw opens; the player quits during its spin.
    const auto quit_mid_spin = play(saves, std::string("--continue") + A_DAY_AND_AN_HOUR_LATER,
                                    "step 10\nexpect_visible LevelUpAnimation\nkey Escape\nstep 10\n"
                                    "expect_text Popup/TitleLabel 离线奖励\nclick Popup/YesBtn\nwait 1\n"
                                    "expect_visible EveryDayReward\nclick EveryDayReward/YesBtn\nwait 2\n"
                                    "key Escape\n");
    ASSERT_EQ(quit_mid_spin.status, 0) << quit_mid_spin.output;
    EXPECT_TRUE(saved_flag(saves, "hud_should_show_every_day_reward"));
    const auto second_day_quests = daily_quests(saves);
    EXPECT_NE(second_day_quests, first_day_quests);

    // The same day again: the draw is shown again and pays once; the quests stay; day 2 is claimed.
    const auto again = play(saves, std::string("--continue") + A_MINUTE_SHORT_OF_IT,
                            std::string(CLOSE_THE_OFFLINE_REWARD) +
                                "expect_visible EveryDayReward\nclick EveryDayReward/YesBtn\nwait 6\n"
                                "expect_text Popup/TitleLabel 获得奖励！\nclick Popup/YesBtn\nwait 1\n"
                                "click 7DaysCheckinBtn\nstep 5\n" +
                                claim_day(2) + "key Escape\nstep 5\n" + LET_THE_SLOT_SAVE + "key Escape\n");
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_FALSE(saved_flag(saves, "hud_should_show_every_day_reward"));
    EXPECT_TRUE(saved_flag(saves, "days_check_1_checked"));
    EXPECT_EQ(daily_quests(saves), second_day_quests);

    // The clock set back to the first day: nothing renews, no draw opens, day 2 stays claimed and day 3 shut.
    const auto back = play(saves, "--continue",
                           std::string(CLOSE_THE_OFFLINE_REWARD) +
                               "click 7DaysCheckinBtn\nstep 5\nexpect_visible CheckInItem2/Tick\n"
                               "click CheckInItem3/ClaimBtn\nstep 2\nexpect_text Tips/TextLabel 时间不到，无法签到\n"
                               "key Escape\nstep 5\n" +
                               LET_THE_SLOT_SAVE + "key Escape\n");
    ASSERT_EQ(back.status, 0) << back.output;
    EXPECT_FALSE(saved_flag(saves, "hud_should_show_every_day_reward"));
    EXPECT_FALSE(saved_flag(saves, "days_check_2_checked"));
    EXPECT_EQ(daily_quests(saves), second_day_quests);
}

}  // namespace
