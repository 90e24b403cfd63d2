// The front end played through the real binary, from the boot screen: a new hero made in slot 2 through character
// creation and the intro, entered again after a restart; deleting a slot once confirmed; a damaged slot shown and
// left alone.
#include <gtest/gtest.h>

#include <string>

#include "game/resources/character_data.h"
#include "support/damaged_saves.h"
#include "support/scripted_play.h"

namespace {

using test_support::LET_THE_SLOT_SAVE;

// No mode or slot goes on the command line, so the game stops at its boot screen and each script
// has to begin with TO_THE_SLOTS. Calls that share one saves folder act as restarts of the same
// installation; the fixed seed is the same for each run.
test_support::GameRun play(const test_support::TempDir& saves, const std::string& script) {
    return test_support::run_script(saves, "--seed 7", script);
}

// The boot clip cut short by a click, then the slot panel.
constexpr const char* TO_THE_SLOTS = "step 5\nclick BootSplash\nstep 2\nclick StartBtn\nstep 1\n";

TEST(FrontEndPlay, ANewHeroInSlotTwoIsMadeAndEnteredAgainAfterARestart) {
    test_support::TempDir saves;
    // The single press of HeadToggle/NextBtn is what the saved look is checked against further
    // down. The script ends in quit without closing the game by Escape, so LET_THE_SLOT_SAVE must
    // come before it: the checks after the run read the slot from disk.
    const auto first = play(saves, std::string(TO_THE_SLOTS) +
                                       "expect_text SavePanelItem2/NameLabel 暂无存档\n"
                                       "click SavePanelItem2/EnterBtn\n"
                                       "expect_visible CreatCharacter\n"
                                       "click HeadToggle/NextBtn\n"
                                       "type NameEdit 云游客\n"
                                       "click YesBtn\n"
                                       "step 5\n"
                                       "expect_visible DialogueBalloon\n"
                                       // two lines, each typed out then passed, then the third line's menu
                                       "key Return\nkey Return\nkey Return\nkey Return\nkey Return\nstep 1\n"
                                       "click Response3\n"
                                       "key Return\nkey Return\nkey Return\nkey Return\n"
                                       "step 10\n"
                                       "expect_text Hud/NameLabel 云游客\n" +
                                       LET_THE_SLOT_SAVE + "quit\n");
    // A failed script stops the test here, since the slot may then be absent or half played; the
    // game's output is printed to show which step failed.
    ASSERT_EQ(first.status, 0) << first.output;

    const test_support::SavedSlots slots(saves);
    EXPECT_EQ(slots.get("player_name", 2).to_text(), "云游客");
    // save_path() is the path of slot 1, so a hero written to the default slot instead of the
    // chosen one fails here.
    EXPECT_EQ(slots.saver().slot_status(slots.saver().save_path()), engine::SlotStatus::MISSING) << "only slot 2";
    const auto hero = slots.get("player_output_data", 2).as<game::CharacterData>();
    ASSERT_NE(hero, nullptr);
    const engine::MapPtr look = slots.get("player_look", 2).as_map();
    ASSERT_NE(look, nullptr);
    // One step on from the first head gives 2.png, which shows that the choice made on the
    // creation page reached the slot.
    EXPECT_EQ(look->find(std::string("head"))->to_text(), "Assets/Characters/PlayerAssets/Head/2.png");
    // The level depends on how the play went, so it is taken from the save and not written as a
    // constant: a hero saved at level 2 must be listed as "Lv. 2".
    const std::string level = std::to_string(hero->level());

    // This time the entry's button leads straight to the HUD: the script passes no creation page
    // and no dialogue.
    const auto again = play(saves, std::string(TO_THE_SLOTS) +
                                       "expect_text SavePanelItem2/NameLabel 云游客\n"
                                       "expect_text SavePanelItem2/LevelLabel \"Lv. " +
                                       level +
                                       "\"\n"
                                       "expect_text SavePanelItem2/EnterBtn 进入\n"
                                       "click SavePanelItem2/EnterBtn\n"
                                       "step 10\n"
                                       "expect_text Hud/NameLabel 云游客\n" +
                                       LET_THE_SLOT_SAVE + "quit\n");
    ASSERT_EQ(again.status, 0) << again.output;
    // The same hero, grown only by what the offline reward for the seconds between the runs paid (the HUD's
    // level after a load is checked against the slot in the HUD's own tests).
    const test_support::SavedSlots after(saves);
    const auto entered = after.get("player_output_data", 2).as<game::CharacterData>();
    ASSERT_NE(entered, nullptr);
    EXPECT_EQ(after.get("player_name", 2).to_text(), "云游客");
    EXPECT_GE(entered->level(), hero->level());
}

TEST(FrontEndPlay, DeletingASlotEmptiesItsEntryAndRemovesTheFile) {
    test_support::TempDir saves;
    // The hero is made from the command line, without the creation pages, because this test needs
    // only a filled slot 1. The save folder is passed by hand so that the scripted run below finds
    // it.
    const auto made = test_support::run_game("--headless --new-game 删除者 --slot 1 --sim-seconds 2 --save-dir " +
                                             saves.path().string());
    ASSERT_EQ(made.status, 0) << made.output;
    // The name is expected again after DelBtn: that press only raises the popup, and the entry
    // must stay until Popup/YesBtn confirms.
    const auto run = play(saves, std::string(TO_THE_SLOTS) +
                                     "expect_text SavePanelItem1/NameLabel 删除者\n"
                                     "click SavePanelItem1/DelBtn\n"
                                     "step 2\n"
                                     "expect_text SavePanelItem1/NameLabel 删除者\n"
                                     "expect_text Popup/TitleLabel 删除存档\n"
                                     "click Popup/YesBtn\n"
                                     "step 2\n"
                                     "expect_text SavePanelItem1/NameLabel 暂无存档\n"
                                     "expect_text SavePanelItem1/EnterBtn 新建\n"
                                     "expect_hidden SavePanelItem1/DelBtn\n"
                                     "quit\n");
    ASSERT_EQ(run.status, 0) << run.output;
    const test_support::SavedSlots slots(saves);
    // The panel's text alone would not prove the deletion, so the slot's status on disk is asked
    // for too.
    EXPECT_EQ(slots.saver().slot_status(slots.saver().save_path()), engine::SlotStatus::MISSING);
}

TEST(FrontEndPlay, ADamagedSlotShowsAsDamagedAndIsLeftAlone) {
    test_support::TempDir saves;
    const test_support::SavedSlots slots(saves);
    const auto file = slots.saver().slot_file(slots.saver().save_path3());
    test_support::write_real_save(file);
    // Keeping the first 100 bytes of a real save gives a file that starts correctly and breaks
    // off. The read is finished before the write begins, so using the same file for both works.
    test_support::write_bytes(file, test_support::read_bytes(file).substr(0, 100));
    // Taken after the cut and before the run, as the state the game has to leave behind.
    const std::string bytes = test_support::read_bytes(file);

    // A damaged slot is told apart from an empty one: it keeps its enter and delete buttons, while
    // slot 1 reads 暂无存档. Neither button is pressed, so this covers showing the panel only.
    const auto run = play(saves, std::string(TO_THE_SLOTS) +
                                     "expect_text SavePanelItem3/NameLabel 存档损坏\n"
                                     "expect_text SavePanelItem3/EnterBtn 进入\n"
                                     "expect_visible SavePanelItem3/DelBtn\n"
                                     "expect_text SavePanelItem1/NameLabel 暂无存档\n"
                                     "quit\n");
    ASSERT_EQ(run.status, 0) << run.output;
    // Comparing all the bytes also catches a slot that was repaired or saved over, which a status
    // check could miss.
    EXPECT_EQ(test_support::read_bytes(file), bytes);
}

}  // namespace
