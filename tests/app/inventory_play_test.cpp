// The bag page played through the real binary: the HUD's bag button, the page's texts, the automatic recycling
// panel whose setting is saved with the slot and read back by --continue, the recycle panel, and the way home.
#include <gtest/gtest.h>

#include <string>

#include "support/scripted_play.h"

namespace {

// Runs the binary twice over one save directory and compares the recycling setting the slot holds
// after each run. Scripts go through play, which fixes slot and seed so that both runs work on the
// same slot, and saved reads a key back once the process has ended. The order matters: the second
// run's --continue needs the slot the first one wrote.
test_support::GameRun play(const test_support::TempDir& saves, const std::string& mode, const std::string& script) {
    return test_support::run_script(saves, mode + " --slot 1 --seed 7", script);
}

// Builds a new SavedSlots for each call, so a read after the second run does not depend on an
// object made after the first.
engine::Variant saved(const test_support::TempDir& saves, const std::string& key) {
    return test_support::SavedSlots(saves).get(key);
}

TEST(InventoryPlay, TheAutoRecyclingSettingIsChosenOnThePageAndKeptWithTheSlot) {
    test_support::TempDir saves;
    const auto first = play(saves, "--new-game 背包客",
                            "step 10\n"
                            "click InventoryBtn\n"
                            "expect_text Inventory/TitleLabel 背包\n"
                            "expect_visible Inventory/Items/Cell49\n"
                            "expect_visible Inventory/SlotsUI2/Slot远程武器\n"
                            "expect_hidden AutoRecyclePanel\n"
                            "click AutoRecycleBtn\n"
                            "expect_visible AutoRecyclePanel\n"
                            "expect_text AutoRecyclePanel/Filter/DEEP_YELLOW 史诗\n"
                            "click AutoRecyclePanel/ActiveCheckBox\n"
                            "click AutoRecyclePanel/Filter/NORMAL\n"
                            "click AutoRecyclePanel/CancelBtn\n"
                            "expect_hidden AutoRecyclePanel\n"
                            "click RecycleBtn\n"
                            "expect_visible RecyclePanel/YesBtn\n"
                            "click RecyclePanel/Filter/GOLD\n"
                            "click RecyclePanel/YesBtn\n"
                            "click RecyclePanel/CancelBtn\n"
                            "step 2\n"
                            "click Inventory/TitleBar/CancelBtn\n"
                            "expect_hidden Inventory/Items\n"
                            "wait 11\n"
                            "quit\n");
    // The status comes first: after a script that failed halfway, the values read below would say
    // nothing about the setting.
    ASSERT_EQ(first.status, 0) << first.output;
    const engine::MapPtr setting = saved(saves, "inventory_auto_recycle_setting").as_map();
    ASSERT_NE(setting, nullptr);
    EXPECT_TRUE(setting->find("active")->to_bool(false));
    const engine::ListPtr targets = setting->find("targets")->as_list();
    ASSERT_NE(targets, nullptr);
    // NORMAL was the one filter clicked on AutoRecyclePanel, and it is stored as the integer 0.
    // The GOLD click went to RecyclePanel, so it must leave no entry here.
    EXPECT_EQ(targets->items, std::vector<engine::Variant>{std::int64_t{0}});

    // The next run opens the page with the stored setting and changes nothing by showing it.
    const auto again = play(saves, "--continue",
                            "step 10\nexpect_text Popup/TitleLabel 离线奖励\nclick Popup/YesBtn\nwait 1\n"
                            "click InventoryBtn\n"
                            "click AutoRecycleBtn\n"
                            "expect_visible AutoRecyclePanel/Filter/NORMAL\n"
                            "click AutoRecyclePanel/CancelBtn\n"
                            "wait 11\n"
                            "quit\n");
    ASSERT_EQ(again.status, 0) << again.output;
    const engine::MapPtr kept = saved(saves, "inventory_auto_recycle_setting").as_map();
    ASSERT_NE(kept, nullptr);
    // A toggle fired while the panel shows the stored choice would drop the 0 or add an entry.
    // Comparing the whole list catches both.
    EXPECT_EQ(kept->find("targets")->as_list()->items, std::vector<engine::Variant>{std::int64_t{0}});
}

}  // namespace
