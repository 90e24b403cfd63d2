// The HUD played through the real binary: every page it builds opens from its button and closes again, a potion
// is drunk from the strip, Escape on the battle screen saves the slot and ends the run, and the top bar, the
// stage strip and the potion strip show the slot's figures from the first frame and after a gift code.
#include <gtest/gtest.h>

#include <string>

#include "game/gift_codes/gift_code.h"
#include "game/resources/time_resource.h"
#include "support/scripted_play.h"

namespace {

test_support::GameRun play(const test_support::TempDir& saves, const std::string& script) {
    return test_support::run_script(saves, "--new-game 过客 --slot 1 --seed 7", script);
}

engine::Variant saved(const test_support::TempDir& saves, const std::string& key) {
    return test_support::SavedSlots(saves).get(key);
}

// Opens a page by its button, checks it shows over the field, and closes it by the way given.
std::string open_and_close(const std::string& button, const std::string& page, const std::string& close) {
    return "click " + button + "\nstep 5\nexpect_visible " + page + "\n" + close + "\nstep 5\nexpect_hidden " + page +
           "\nexpect_visible HealingItemsBar\n";
}

TEST(HudPlay, PagesOpenAndCloseAPotionIsDrunkAndEscapeSavesAndQuits) {
    test_support::TempDir saves;
    const std::string script = "step 30\n" + open_and_close("InventoryBtn", "Inventory", "click Inventory/CancelBtn") +
                               open_and_close("CharacterBtn", "CharacterPanel", "click CharacterPanel/CancelBtn") +
                               open_and_close("RepoBtn", "Repository", "key Escape") +
                               open_and_close("SettingBtn", "SettingUi", "click SettingUi/CancelBtn") +
                               "emit player_get_healing_potion hp 3\n"
                               "expect_text HpCount 3\n"
                               "click HpBtn\n"
                               "expect_text HpCount 2\n"
                               "click MpBtn\n"
                               "expect_text MpCount 0\n"
                               "key Escape\n";  // well before the periodic save: only the close request writes the slot
    const auto run = play(saves, script);
    ASSERT_EQ(run.status, 0) << run.output;
    const engine::MapPtr potions = saved(saves, "player_healing_items").as_map();
    ASSERT_TRUE(potions);
    EXPECT_EQ(potions->find(std::string("hp_potion"))->to_int(), 2);
    const auto left_at = saved(saves, "last_leave_time").as<game::TimeResource>();
    ASSERT_TRUE(left_at);
    EXPECT_FALSE(left_at->is_start_value());
}

TEST(HudPlay, TheStripsAndTheCurrenciesShowTheSlotAtStartAfterACodeAndAfterALoad) {
    std::string error;
    const auto alphabet = game::GiftCodeAlphabet::load(ASCEND_RES_DIR, error);
    ASSERT_TRUE(alphabet) << error;
    const std::string code = game::encode_str("[11][100]", *alphabet).code;
    test_support::TempDir saves;
    const auto first = play(saves,
                            "step 1\n"
                            "expect_text RemainLabel 余剩：30 只怪物\n"
                            "emit player_get_healing_potion hp 4\n"
                            "emit player_get_healing_potion mp 3\n"
                            "click SettingBtn\nclick CdKeyBtn\n"
                            "type CDkeyPanel/LineEdit " +
                                code +
                                "\nclick CDkeyPanel/YesBtn\nstep 10\n"
                                "expect_text GachaMoney/ValueLabel 100\n"
                                "click Popup/YesBtn\nstep 2\nclick CDkeyPanel/CancelBtn\nstep 2\n"
                                "click SettingUi/CancelBtn\nstep 5\nexpect_hidden SettingUi\n"
                                "key Escape\n");
    ASSERT_EQ(first.status, 0) << first.output;
    const engine::MapPtr potions = saved(saves, "player_healing_items").as_map();
    ASSERT_TRUE(potions);
    const std::string hp = std::to_string(potions->find(std::string("hp_potion"))->to_int());
    const std::string mp = std::to_string(potions->find(std::string("mp_potion"))->to_int());
    ASSERT_NE(hp, "0");

    const auto again = test_support::run_script(saves, "--continue --slot 1 --seed 7",
                                                "step 1\n"
                                                "expect_text RemainLabel 余剩：30 只怪物\n"
                                                "expect_text HpCount " +
                                                    hp + "\nexpect_text MpCount " + mp +
                                                    "\n"
                                                    "expect_text GachaMoney/ValueLabel 100\n"
                                                    "quit\n");
    ASSERT_EQ(again.status, 0) << again.output;
}

}  // namespace
