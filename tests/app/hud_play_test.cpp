// The HUD played through the real binary: every page it builds opens from its button and closes again, a potion
// is drunk from the strip, and Escape on the battle screen saves the slot and ends the run.
#include <gtest/gtest.h>

#include <string>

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

}  // namespace
