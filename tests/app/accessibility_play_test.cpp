// The text size and reduce-flashes settings played through the real binary: chosen on the settings page, kept in the
// slot, and in force again when the slot is continued (the page shows them, another slot keeps its own).
#include <gtest/gtest.h>

#include <string>

#include "support/scripted_play.h"

namespace {

using test_support::CLOSE_THE_OFFLINE_REWARD;
using test_support::LET_THE_SLOT_SAVE;

TEST(AccessibilityPlay, TheChosenSettingsAreKeptPerSlot) {
    test_support::TempDir saves;
    const auto chosen =
        test_support::run_script(saves, "--new-game 大字 --slot 1 --seed 7",
                                 "step 10\nclick SettingBtn\nclick TextScale150\nclick ReduceFlashesBox\n"
                                 "click ShowDpsBox\nstep 5\n" +
                                     std::string(LET_THE_SLOT_SAVE) + "quit\n");
    ASSERT_EQ(chosen.status, 0) << chosen.output;
    const test_support::SavedSlots slots(saves);
    EXPECT_EQ(slots.get("setting_text_scale").to_int(), 150);
    EXPECT_TRUE(slots.get("setting_reduce_flashes").to_bool(false));
    EXPECT_FALSE(slots.get("setting_show_dps").to_bool(true));

    // Continued, the slot's choices are in force: the live figure stays hidden.
    const auto again = test_support::run_script(saves, "--continue --slot 1 --seed 7",
                                                std::string(CLOSE_THE_OFFLINE_REWARD) +
                                                    "expect_hidden BattleMeter\nclick SettingBtn\nstep 5\n" +
                                                    LET_THE_SLOT_SAVE + "quit\n");
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(slots.get("setting_text_scale").to_int(), 150);

    // Another slot's new hero starts from the standard settings.
    const auto other =
        test_support::run_script(saves, "--new-game 小字 --slot 2 --seed 7",
                                 "step 10\nexpect_visible BattleMeter\n" + std::string(LET_THE_SLOT_SAVE) + "quit\n");
    ASSERT_EQ(other.status, 0) << other.output;
    EXPECT_EQ(slots.get("setting_text_scale", 2).to_int(), 100);
    EXPECT_FALSE(slots.get("setting_reduce_flashes", 2).to_bool(true));
}

}  // namespace
