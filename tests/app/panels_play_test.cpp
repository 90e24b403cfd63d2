// The panels over the pages played through the real binary: Escape closes 回收, 自动回收 and 兑换码 before their
// page, then the page, and only on the battle screen ends the game (saving the slot).
#include <gtest/gtest.h>

#include <string>

#include "support/scripted_play.h"

namespace {

TEST(PanelsPlay, EscapeClosesEachPanelBeforeItsPageAndQuitsOnlyFromTheBattle) {
    test_support::TempDir saves;
    const std::string script =
        "step 30\n"
        "click InventoryBtn\n"
        "click RecycleBtn\n"
        "expect_visible RecyclePanel/YesBtn\n"
        "key Escape\nstep 2\n"
        "expect_visible Inventory/Items\n"
        "click AutoRecycleBtn\n"
        "expect_visible AutoRecyclePanel\n"
        "key Escape\nstep 2\n"
        "expect_hidden AutoRecyclePanel\n"
        "expect_visible Inventory/Items\n"
        "key Escape\nstep 2\n"
        "expect_hidden Inventory/Items\n"
        "click SettingBtn\n"
        "click CdKeyBtn\n"
        "expect_visible CDkeyPanel/LineEdit\n"
        "key Escape\nstep 2\n"
        "expect_visible SettingUi/CdKeyBtn\n"
        "key Escape\nstep 2\n"
        "expect_hidden SettingUi/CdKeyBtn\n"
        // Had any Escape above ended the run, this would never reach the slot.
        "set master.coins 777\n"
        "key Escape\n";
    const auto run = test_support::run_script(saves, "--new-game 关窗者 --slot 1 --seed 7", script);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(test_support::SavedSlots(saves).get("coins").to_int(), 777);
}

}  // namespace
