// The settings page's accessibility and transfer rows: the text size buttons hold the size in use, the switches
// write their keys, a load shows the slot's choices, and the transfer panel exports the current slot and imports
// only into empty ones.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "game/global/master.h"
#include "game/rewards/master_fixture.h"
#include "game/slot_transfer/slot_transfer.h"
#include "game/slot_transfer/slot_transfer_panel.h"
#include "game/ui/settings/setting_ui.h"
#include "game/ui/settings/settings_state.h"
#include "support/game_fixture.h"

namespace {

// Opens the settings page on its own and works its buttons, checking the state service, the saver
// and the theme behind them.
class AccessibilitySettings : public ::testing::Test {
protected:
    AccessibilitySettings() { page = fixture.instance<game::SettingUi>(game::SettingUi::SCENE); }

    // Finds a button by its unique name, so "TransferBtn" is looked up as "%TransferBtn".
    engine::Button* button(const std::string& name) const { return page->get_node_as<engine::Button>("%" + name); }

    test_support::GameFixture fixture;
    game::SettingUi* page = nullptr;
};

TEST_F(AccessibilitySettings, TheTextSizeButtonsHoldTheSizeInUseAndTheSwitchesWriteTheirKeys) {
    ASSERT_TRUE(page);
    auto& settings = fixture.services.get<game::SettingsState>();
    // Ends with 100, so the 150 loaded from the slot further down is a real change and not the
    // size already in use.
    for (const std::int64_t scale : {150, 125, 100}) {
        auto* pressed = button("TextScale" + std::to_string(scale));
        ASSERT_NE(pressed, nullptr);
        ASSERT_TRUE(fixture.click(*pressed));
        EXPECT_EQ(settings.text_scale(), scale);
        // Compared as a 64-bit integer variant, the same type the test itself writes for this key
        // below.
        EXPECT_TRUE(fixture.saver->get_data("setting_text_scale") == engine::Variant(scale));
        // All the sizes are checked after each click: the chosen button must be held and the
        // others released.
        for (const std::int64_t other : game::SettingsState::TEXT_SCALES)
            EXPECT_EQ(button("TextScale" + std::to_string(other))->is_button_pressed(), other == scale) << other;
    }
    for (const auto& [name, key] :
         {std::pair{"ReduceFlashesBox", "setting_reduce_flashes"}, std::pair{"ShowDpsBox", "setting_show_dps"}}) {
        // The switches flip whatever is stored, so the old value is read first and its opposite
        // expected. A key that was never written counts as off.
        const bool before = fixture.saver->get_data(key).to_bool(false);
        ASSERT_TRUE(fixture.click(*button(name)));
        EXPECT_TRUE(fixture.saver->get_data(key) == engine::Variant(!before)) << name;
    }
    // A slot's own choices come back with it.
    fixture.saver->set_data("setting_text_scale", std::int64_t{150});
    // Both values go straight into the saver, past the page and its buttons. The page is expected
    // to show them once the load signal below is sent.
    fixture.saver->set_data("setting_reduce_flashes", false);
    fixture.bus->load_save.emit();
    EXPECT_TRUE(button("TextScale150")->is_button_pressed());
    EXPECT_FALSE(button("ReduceFlashesBox")->is_button_pressed());
    EXPECT_NE(fixture.gui->get_theme(), nullptr);
    // The scale is kept as a percentage and applied as a factor: 150 becomes 1.5.
    EXPECT_DOUBLE_EQ(fixture.gui->get_theme()->text_scale, 1.5);
}

// Follows one save through the panel: slot1 is exported, its text goes into slot2, and a bad text
// is tried on slot3. The steps build on each other, so their order matters.
TEST_F(AccessibilitySettings, TheTransferPanelExportsTheCurrentSlotAndImportsOnlyIntoEmptyOnes) {
    ASSERT_TRUE(page);
    // Connected before the panel opens, so that it records the popups of every export and import
    // below.
    rewards_test::BusRecorder shown(*fixture.bus);
    fixture.master->current_save_slot.set("slot1");
    fixture.master->player_name.set("转移者");
    ASSERT_TRUE(fixture.click(*button("TransferBtn")));
    auto* panel = dynamic_cast<game::SlotTransferPanel*>(page->find_child("SlotTransferPanel", false));
    ASSERT_NE(panel, nullptr);
    // Slot 1 is saved by the export itself; until then all three are free.
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_FALSE(panel->get_node_as<engine::Button>("%ImportBtn" + std::to_string(slot))->is_disabled());

    const std::string line = panel->export_current_slot();
    ASSERT_FALSE(line.empty());
    // The popup list must not be empty before its last entry is read.
    ASSERT_FALSE(shown.popups.empty());
    EXPECT_EQ(shown.popups.back().title, "导出成功");
    // Exporting the stored slot directly gives the same text, so the panel returns the slot's
    // export unchanged.
    EXPECT_EQ(game::slot_transfer::export_slot(*fixture.saver, "slot1").text, line);

    panel->import_text(2, line);
    EXPECT_EQ(shown.popups.back().title, "导入成功");
    // The name set on the hero at the start has travelled through the exported text into slot2.
    EXPECT_EQ(fixture.saver->get_data_but_load("player_name", "slot2").to_text(), "转移者");
    panel->import_text(3, "不是存档");
    EXPECT_EQ(shown.popups.back().title, "导入失败");
    // A refused import must leave no file behind, or slot3 would no longer be free.
    EXPECT_FALSE(std::filesystem::exists(fixture.saver->slot_file("slot3")));
    panel->show_slots();
    // Slot1 was filled by the export and slot2 by the import, so both refuse another one. Slot3
    // stays open after its failed import.
    EXPECT_TRUE(panel->get_node_as<engine::Button>("%ImportBtn1")->is_disabled());
    EXPECT_TRUE(panel->get_node_as<engine::Button>("%ImportBtn2")->is_disabled());
    EXPECT_FALSE(panel->get_node_as<engine::Button>("%ImportBtn3")->is_disabled());
}

}  // namespace
