// The main menu: its panels, the credits from the data folder, and the ways on to creation, the intro and the
// world; and the credits file turned into the panel's rich text.
#include "game/ui/front/main_menu.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "game/ui/front/creat_character.h"
#include "game/ui/front/credits_text.h"
#include "game/ui/front/save_panel_item.h"
#include "game/ui/widgets/popup.h"
#include "game/ui/widgets/title_bar.h"
#include "support/game_fixture.h"

namespace {

class MainMenuTest : public ::testing::Test {
protected:
    // The scene is replaced at the end of a frame, so one frame is run before the menu is fetched.
    // If the scene is something else, menu stays null, which is why each test checks it first.
    MainMenuTest() {
        EXPECT_TRUE(fixture.tree->change_scene("Scene/UI/MainMenu"));
        fixture.frames();
        menu = dynamic_cast<game::MainMenu*>(fixture.tree->get_current_scene());
    }
    // This and button() dereference the lookup at once, so the path must name an existing node of
    // the right type.
    engine::Control& node(const char* path) const { return *menu->get_node_as<engine::Control>(path); }
    engine::Button& button(const char* path) const { return *menu->get_node_as<engine::Button>(path); }
    std::string scene_name() const { return fixture.tree->get_current_scene()->get_name(); }

    test_support::GameFixture fixture;
    game::MainMenu* menu = nullptr;
};

TEST_F(MainMenuTest, PanelsOpenAndClose) {
    ASSERT_NE(menu, nullptr);
    // The panels must start hidden, or the visibility checks after the clicks would pass without
    // the clicks doing anything.
    for (const char* panel : {"%SavePanel", "%CreditsPanel", "%CreatCharacter"})
        EXPECT_FALSE(node(panel).is_visible()) << panel;

    ASSERT_TRUE(fixture.click(button("%StartBtn")));
    EXPECT_TRUE(node("%SavePanel").is_visible());
    auto* bar = menu->get_node_as<game::TitleBar>("%SaveTitleBar");
    ASSERT_TRUE(fixture.click(*bar->get_node_as<engine::Button>("%CancelBtn")));
    EXPECT_FALSE(node("%SavePanel").is_visible());

    ASSERT_TRUE(fixture.click(button("%CreditsBtn")));
    EXPECT_TRUE(node("%CreditsPanel").is_visible());
    const std::string credits = menu->get_node_as<engine::Label>("%CreditsText")->get_text();
    // Looks for a few fragments from different parts of the credits and not the whole text, so
    // entries can be added without touching the test.
    EXPECT_NE(credits.find("程序库"), std::string::npos) << credits;
    EXPECT_NE(credits.find("game-icons.net"), std::string::npos) << credits;
    EXPECT_NE(credits.find("LXGW WenKai"), std::string::npos);
    ASSERT_TRUE(fixture.click(button("%CreditsCancelBtn")));
    EXPECT_FALSE(node("%CreditsPanel").is_visible());

    ASSERT_TRUE(fixture.click(button("%ExitBtn")));
    // The click only asks the tree to quit, so the test itself runs on to its end.
    EXPECT_TRUE(fixture.tree->quit_requested());
}

TEST_F(MainMenuTest, AnEmptySlotLeadsThroughCreationAndTheIntroIntoTheWorld) {
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(fixture.click(button("%StartBtn")));
    auto* slot2 = menu->get_node_as<game::SavePanelItem>("%SavePanelItem2");
    ASSERT_TRUE(fixture.click(*slot2->get_node_as<engine::Button>("%EnterBtn")));
    EXPECT_TRUE(node("%CreatCharacter").is_visible());
    // Entering the slot makes it the current one before the character exists, so the new character
    // goes to slot 2.
    EXPECT_EQ(fixture.master->current_save_slot(), fixture.saver->save_path2());

    auto* creation = menu->get_node_as<game::CreatCharacter>("%CreatCharacter");
    creation->get_node_as<engine::LineEdit>("%NameEdit")->set_text("小明");
    ASSERT_TRUE(fixture.click(*creation->get_node_as<engine::Button>("%YesBtn")));
    fixture.frames();
    ASSERT_EQ(scene_name(), "StartCut");
    // The intro must have its dialogue open, since the way on to the world is a dialogue_ok
    // signal.
    EXPECT_NE(fixture.tree->get_current_scene()->find_child("DialogueBalloon"), nullptr);

    // Sent first to show that the intro compares the key and does not move on at just any finished
    // dialogue.
    fixture.bus->dialogue_ok.emit("Other");
    fixture.frames();
    EXPECT_EQ(scene_name(), "StartCut") << "only the intro's own key goes on";
    fixture.bus->dialogue_ok.emit("Start");
    fixture.frames();
    EXPECT_EQ(scene_name(), "World");
    // A new character enters the world with nothing to load from the slot.
    EXPECT_FALSE(fixture.master->should_load());
}

TEST_F(MainMenuTest, DeletingASlotAsksInAPopupOverTheMenu) {
    ASSERT_NE(menu, nullptr);
    // A second saver on the same folder writes the slot file, so the name never enters the data
    // held by the fixture's own saver.
    game::TesselSaver writer(fixture.saves.path(), fixture.services.get<engine::RecordTypes>());
    writer.set_data("player_name", "小明");
    ASSERT_TRUE(writer.save(fixture.saver->save_path()));
    ASSERT_TRUE(fixture.click(button("%StartBtn")));
    auto* slot1 = menu->get_node_as<game::SavePanelItem>("%SavePanelItem1");
    // The menu was built before the file was written, so the item has to look at its slot again.
    slot1->refresh();
    // Searches afresh on each call and gives null when there is no popup. A kept pointer would be
    // left dangling once the popup is gone.
    const auto popup = [this] { return dynamic_cast<game::Popup*>(menu->find_child("Popup")); };

    // Cancel keeps the slot; the popup goes either way.
    ASSERT_TRUE(fixture.click(*slot1->get_node_as<engine::Button>("%DelBtn")));
    ASSERT_NE(popup(), nullptr);
    EXPECT_TRUE(popup()->get_show_cancel_btn());
    ASSERT_TRUE(fixture.click(*popup()->get_node_as<engine::Button>("%CancelBtn")));
    // The popup is removed in the course of a frame, so one has to pass before its absence can be
    // checked.
    fixture.frames();
    EXPECT_EQ(popup(), nullptr);
    // Asking alone must not delete: after Cancel the slot is still in use, and the second round
    // below deletes it with Yes.
    EXPECT_EQ(fixture.saver->slot_use(fixture.saver->save_path()), game::SlotUse::USED);

    ASSERT_TRUE(fixture.click(*slot1->get_node_as<engine::Button>("%DelBtn")));
    ASSERT_NE(popup(), nullptr);
    ASSERT_TRUE(fixture.click(*popup()->get_node_as<engine::Button>("%YesBtn")));
    fixture.frames();
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(fixture.saver->slot_status(fixture.saver->save_path()), engine::SlotStatus::MISSING);
    // No refresh is called here, so the item has to renew its own button text after the deletion.
    EXPECT_EQ(slot1->get_node_as<engine::Button>("%EnterBtn")->get_text(), game::SavePanelItem::NEW_TEXT);
}

TEST(CreditsText, HeadingsBulletsAndJoinedLines) {
    // Covers the conversion in one text. A "#" heading is coloured and centred, a "##" heading
    // only coloured. Lines of one paragraph are joined by a space, and an indented line continues
    // its bullet. Backticks disappear, and "[" becomes "[lb]" so that "[x]" is shown as text and
    // not read as a tag. The last line break is dropped.
    const std::string text = game::credits_rich_text(
        "# Credits\n\nMade by us. It stands\non others.\n\n## Fonts\n- LXGW `WenKai`, OFL\n  (Debian).\n- [x]\n");
    EXPECT_EQ(text,
              "[center][color=#E0C25A]Credits[/color][/center]\n\n"
              "Made by us. It stands on others.\n\n"
              "[color=#E0C25A]Fonts[/color]\n"
              "• LXGW WenKai, OFL (Debian).\n"
              "• [lb]x]");
}

TEST(CreditsText, ChineseLinesRunOnWithoutASpace) {
    // The joint depends on the characters at the break. After the full-width comma, and between 录
    // and 任, the lines meet directly, but "Open Font" and "License" are both Latin and keep a
    // space between them.
    const std::string text = game::credits_rich_text(
        "## 字体\n- 霞鹜文楷（LXGW WenKai），\n  采用 SIL Open Font\n  License 1.1。\n\n本仓库不收录\n任何文件。\n");
    EXPECT_EQ(text,
              "[color=#E0C25A]字体[/color]\n"
              "• 霞鹜文楷（LXGW WenKai），采用 SIL Open Font License 1.1。\n\n"
              "本仓库不收录任何文件。");
}

}  // namespace
