// The roster page and the upgrade panel through the player's presses: deploying from the picker, taking a companion
// off, the three upgrades with their chips, the tip that names what is missing, and the level-up panel's books.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/texture_rect.h"
#include "game/friends/friend_panel.h"
#include "game/friends/friends.h"
#include "game/friends/friends_inventory.h"
#include "game/friends/friends_item.h"
#include "game/friends/friends_state.h"
#include "game/friends/level_up_panel.h"
#include "game/friends/select_friend_item.h"
#include "game/records/friend_data.h"
#include "game/records/memory.h"
#include "game/resources/character_data.h"
#include "game/ui/widgets/item_arrow.h"
#include "support/game_fixture.h"

namespace {

// Collects the children of type T in order and gives an empty list for a null parent. Nodes queued
// for deletion are skipped, because they can stay among the children until they are really freed
// and would then be counted beside their replacements.
template <class T>
std::vector<T*> children_of(engine::Node* list) {
    std::vector<T*> out;
    if (list)
        for (engine::Node* child : list->get_children())
            if (auto* c = dynamic_cast<T*>(child); c && !c->is_queued_for_deletion()) out.push_back(c);
    return out;
}

// Shared base of the page and panel tests. It records tips, popup titles and line-ups as they are
// emitted, so a test can check both what was announced and how often.
class RosterPageTest : public ::testing::Test, protected test_support::GameFixture {
protected:
    RosterPageTest() {
        bus->new_tips.connect(*bus, [this](std::string tip) { tips.push_back(std::move(tip)); });
        bus->show_popup.connect(*bus, [this](std::string title, std::string, bool, game::Callback, game::Callback) {
            popups.push_back(std::move(title));
        });
        // The map pointer is stored as it arrives, not copied. The tests therefore look at the
        // latest entry right after the press that caused it.
        bus->changed_friends.connect(*bus, [this](const engine::MapPtr& line_up) { line_ups.push_back(line_up); });
    }
    game::FriendsState& state() { return services.get<game::FriendsState>(); }
    // Tries a label first and then a button, so one helper reads both. The text (none) tells a
    // missing node apart from one whose text is empty.
    std::string text_of(engine::Node& in, const char* path) {
        if (auto* label = in.get_node_as<engine::Label>(path)) return label->get_text();
        if (auto* button = in.get_node_as<engine::Button>(path)) return button->get_text();
        return "(none)";
    }
    // False means the control is missing or the click failed, so wrapping it in ASSERT_TRUE stops
    // a test before it checks the effects of a press that never happened.
    bool press(engine::Node& in, const char* path) {
        auto* control = in.get_node_as<engine::Control>(path);
        return control && click(*control);
    }

    std::vector<std::string> tips, popups;
    std::vector<engine::MapPtr> line_ups;
};

TEST_F(RosterPageTest, ASlotIsFilledFromThePickerAndEmptiedAgain) {
    // Companions are gained through the bus, as an event. They come before the page is made, so it
    // has two to list from the start.
    bus->get_friend.emit(8001);
    bus->get_friend.emit(8009);
    auto* page = instance<game::Friends>(game::Friends::SCENE);
    ASSERT_NE(page, nullptr);
    frames(1);
    // The vector counts from 0 but the line-up from 1, so slots[1] is the slot stored under key 2.
    const auto slots = page->slots();
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(text_of(*slots[1], "%NameLabel"), "暂无");
    EXPECT_EQ(text_of(*slots[1], "%ChangeBtn"), game::FriendsItem::CHOOSE);
    EXPECT_EQ(children_of<engine::Control>(page->get_node("%AllFriends")).size(), 2u);

    ASSERT_TRUE(press(*slots[1], "%ChangeBtn"));
    auto* picker = page->get_node_as<game::FriendsInventory>("%FriendsInventory");
    ASSERT_TRUE(picker->is_visible());
    // The picker's rows are read only after it has been opened. They follow the order in which the
    // companions were gained, so the second row is 8009.
    const auto rows = children_of<game::SelectFriendItem>(picker->get_node("%Rows"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]->get_data()->id, 8009);
    ASSERT_TRUE(press(*rows[1], "%YesBtn"));
    EXPECT_FALSE(picker->is_visible());
    EXPECT_EQ(state().deployed(2)->id, 8009);
    // The slot pointer fetched before the press is still used: a slot is refreshed in place and
    // not rebuilt.
    EXPECT_EQ(text_of(*slots[1], "%NameLabel"), state().owned(8009)->name);
    EXPECT_EQ(text_of(*slots[1], "%RarityLabel"), "UR");
    EXPECT_EQ(text_of(*slots[1], "%ChangeBtn"), game::FriendsItem::TAKE_OFF);
    ASSERT_FALSE(line_ups.empty());
    EXPECT_EQ(line_ups.back()->find(2)->to_int(), 8009);

    // Taken off: the slot's entry is empty and the world is told.
    ASSERT_TRUE(press(*slots[1], "%ChangeBtn"));
    EXPECT_EQ(state().deployed(2), nullptr);
    // The key stays in the map with a nil value instead of being erased, which is why the result
    // of find can be dereferenced.
    EXPECT_TRUE(line_ups.back()->find(2)->is_nil());
    EXPECT_EQ(text_of(*slots[1], "%NameLabel"), "暂无");
}

// Adds one owned companion and a panel showing it. The base constructor has already connected the
// recorders, and the companion must be gained before state() can hand it out.
class FriendPanelTest : public RosterPageTest {
protected:
    FriendPanelTest() {
        bus->get_friend.emit(8002);
        companion = state().owned(8002);
        panel = instance<game::FriendPanel>(game::FriendPanel::SCENE);
        panel->set_data(companion);
        frames(1);
    }
    // Texts of the chips in the confirm popup, from left to right, each written as held/needed.
    std::vector<std::string> chip_texts() {
        std::vector<std::string> out;
        for (auto* chip : children_of<game::ItemArrow>(panel->get_node("%ConfirmChips")))
            out.push_back(chip->get_desc());
        return out;
    }

    game::FriendDataPtr companion;
    game::FriendPanel* panel = nullptr;
};

TEST_F(FriendPanelTest, MemoryRestorationTakesOneTokenOrSaysWhatIsMissing) {
    EXPECT_EQ(text_of(*panel, "%MemoryLabel"), "记忆 0/6");
    ASSERT_TRUE(press(*panel, "%MemoryBtn"));
    EXPECT_EQ(text_of(*panel, "%ConfirmTitle"), game::FriendPanel::MEMORY_TITLE);
    EXPECT_EQ(chip_texts(), std::vector<std::string>{"0/1"});
    // A refusal names the missing token in a tip, leaves the memory at 0 and keeps the popup open.
    ASSERT_TRUE(press(*panel, "%ConfirmYesBtn"));
    EXPECT_EQ(tips, std::vector<std::string>{std::string(game::FriendPanel::MISSING_TIP) + companion->name + "的记忆"});
    EXPECT_EQ(companion->memory(), 0);
    EXPECT_TRUE(panel->get_node_as<engine::Control>("%ConfirmPopup")->is_visible());

    master->memorys.modify([](engine::Map& m) { m.set(std::int64_t{8002}, std::make_shared<game::Memory>(8002, 1)); });
    // The popup is closed and opened again before its chips are read, so the new token shows as
    // 1/1.
    ASSERT_TRUE(press(*panel, "%ConfirmCancelBtn"));
    ASSERT_TRUE(press(*panel, "%MemoryBtn"));
    EXPECT_EQ(chip_texts(), std::vector<std::string>{"1/1"});
    ASSERT_TRUE(press(*panel, "%ConfirmYesBtn"));
    EXPECT_EQ(companion->memory(), 1);
    EXPECT_EQ(master->memorys()->find(8002), nullptr);
    // Exactly one popup is recorded in the whole test, so the earlier refusal announced no
    // success.
    EXPECT_EQ(popups, std::vector<std::string>{"恢复记忆！"});
    EXPECT_FALSE(panel->get_node_as<engine::Control>("%ConfirmPopup")->is_visible());
    EXPECT_EQ(text_of(*panel, "%MemoryLabel"), "记忆 1/6");
    // The gauge picture has to change together with the text 记忆 1/6.
    EXPECT_EQ(panel->get_node_as<engine::TextureRect>("%MemoryGauge")->get_texture(),
              "Assets/UI/Texture/Container/6-1.png");
}

TEST_F(FriendPanelTest, SpecialisationShowsItsFourCostsAndPaysThemOnlyWhenAllAreCovered) {
    master->coins.set(20000);  // the level-1 cost exactly: not enough
    // Key 15 holds the axe books, and two of them are what a level 1 specialisation asks for.
    master->pole_inventory.modify([](engine::Map& m) { m.set(std::int64_t{15}, std::int64_t{2}); });
    master->moneys.modify([](engine::Map& m) {
        m.set(std::string("blue"), std::int64_t{8});
        m.set(std::string("white"), std::int64_t{8});
    });
    ASSERT_TRUE(press(*panel, "%ProBtn"));
    // The chips follow the cost order of coins, books, blue and white, and 20000 coins are written
    // as 2万. The coin chip looks covered, yet the payment below fails, because coins must exceed
    // the cost and not just equal it.
    EXPECT_EQ(chip_texts(), (std::vector<std::string>{"2万/2万", "2/2", "8/8", "8/8"}));
    ASSERT_TRUE(press(*panel, "%ConfirmYesBtn"));
    EXPECT_EQ(tips, std::vector<std::string>{std::string(game::FriendPanel::MISSING_TIP) + "金币"});
    EXPECT_EQ(master->coins(), 20000);
    EXPECT_EQ(companion->pro(), 0);

    // One coin more tips the balance: 20001 - 20000 leaves 1.
    master->coins.set(20001);
    const double max_hp = companion->character_data->max_hp();
    // The popup is still open after the refusal, so yes can be pressed again directly; the
    // balances are checked anew on each press.
    ASSERT_TRUE(press(*panel, "%ConfirmYesBtn"));
    EXPECT_EQ(companion->pro(), 1);
    EXPECT_EQ(master->coins(), 1);
    EXPECT_DOUBLE_EQ(companion->character_data->max_hp(), max_hp * 1.5);
    EXPECT_EQ(popups, std::vector<std::string>{"提升成功！"});
    EXPECT_EQ(text_of(*panel, "%ProLabel"), "专精 1/3");
}

TEST_F(FriendPanelTest, TheLevelUpPanelSpendsTheChosenBooksAndShowsTheLevelTheyReach) {
    master->xp_book_inventory.modify([](engine::Map& m) { m.set(std::int64_t{19}, std::int64_t{3}); });
    ASSERT_TRUE(press(*panel, "%UpLevelBtn"));
    auto* sub = panel->get_node_as<game::LevelUpPanel>("%LevelUpPanel");
    ASSERT_TRUE(sub->is_visible());
    // No slider is shown until a kind of book has been picked.
    EXPECT_FALSE(sub->get_node_as<engine::Control>("%SliderContent")->is_visible());
    // One chip for each of the four book kinds, showing how many are held. The first is the kind
    // stored under key 19.
    const auto chips = children_of<game::ItemArrow>(sub->get_node("%NeedGoodsUI"));
    ASSERT_EQ(chips.size(), 4u);
    EXPECT_EQ(chips[0]->get_desc(), "3");
    EXPECT_EQ(chips[1]->get_desc(), "0");

    // A kind with none hides the slider; the kind with three offers 1 to 3.
    ASSERT_TRUE(press(*chips[1], "%Btn"));
    EXPECT_FALSE(sub->get_node_as<engine::Control>("%SliderContent")->is_visible());
    ASSERT_TRUE(press(*chips[0], "%Btn"));
    auto* slider = sub->get_node_as<engine::HSlider>("%BookSlider");
    // Visibility is checked through all parents, since a slider inside a hidden container would
    // not be on screen.
    ASSERT_TRUE(slider->is_visible_in_tree());
    EXPECT_EQ(slider->get_min(), 1);
    EXPECT_EQ(slider->get_max(), 3);
    // Moving the slider only previews: the label shows the level two books would reach, while the
    // companion stays at level 1 until yes is pressed.
    slider->set_value(2);
    EXPECT_EQ(text_of(*sub, "%LevelLabel"), "Lv. 6");
    EXPECT_EQ(companion->character_data->level(), 1);

    slider->set_value(3);
    ASSERT_TRUE(press(*sub, "%YesBtn"));
    // The expected level comes from level_reached on a default CharacterData instead of a fixed
    // number. This relies on the companion and that default object starting from the same level.
    EXPECT_EQ(companion->character_data->level(),
              game::level_reached(game::CharacterData{}, game::Const::MONEY_TYPE::XP_BOOK_1, 3));
    // The chips are collected again after spending, so the check does not depend on the old nodes
    // having survived.
    EXPECT_EQ(children_of<game::ItemArrow>(sub->get_node("%NeedGoodsUI"))[0]->get_desc(), "0");
    // None left of that kind: confirming again spends nothing.
    const std::int64_t level = companion->character_data->level();
    ASSERT_TRUE(press(*sub, "%YesBtn"));
    EXPECT_EQ(companion->character_data->level(), level);

    // Cancel only closes the sub-panel. The levels already bought remain, and the main panel shows
    // them.
    ASSERT_TRUE(press(*sub, "%CancelBtn"));
    EXPECT_FALSE(sub->is_visible());
    EXPECT_EQ(text_of(*panel, "%LevelLabel"), "Lv. " + std::to_string(level));
}

}  // namespace
