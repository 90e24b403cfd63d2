// The bag page played through the real binary: the HUD's bag button, the page's texts, the automatic recycling
// panel whose setting is saved with the slot and read back by --continue, the recycle panel, and the way home.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/record_types.h"
#include "game/global/game_services.h"
#include "game/global/tessel_saver.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

namespace {

test_support::GameRun play(const test_support::TempDir& saves, const std::string& mode, const std::string& script) {
    const auto file = saves / "play.txt";
    test_support::write_bytes(file, script);
    return test_support::run_game("--headless " + mode + " --slot 1 --seed 7 --save-dir " + saves.path().string() +
                                  " --script " + file.string());
}

engine::Variant saved(const test_support::TempDir& saves, const std::string& key) {
    engine::RecordTypes types;
    game::register_game_record_types(types);
    const game::TesselSaver saver(saves.path(), types);
    return saver.get_data_but_load(key, saver.save_path());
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
    ASSERT_EQ(first.status, 0) << first.output;
    const engine::MapPtr setting = saved(saves, "inventory_auto_recycle_setting").as_map();
    ASSERT_NE(setting, nullptr);
    EXPECT_TRUE(setting->find("active")->to_bool(false));
    const engine::ListPtr targets = setting->find("targets")->as_list();
    ASSERT_NE(targets, nullptr);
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
    EXPECT_EQ(kept->find("targets")->as_list()->items, std::vector<engine::Variant>{std::int64_t{0}});
}

}  // namespace
