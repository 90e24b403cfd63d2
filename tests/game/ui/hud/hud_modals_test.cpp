// The HUD's panels as one stack: modal panels up one at a time in the order asked, and Escape closing the topmost
// thing first (a notice, the tooltip, a panel inside the page, the page), never quitting while one was open.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../tooltip/tooltip_items.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "game/resources/character_data.h"
#include "game/ui/hud/developer_mode.h"
#include "game/ui/hud/hud.h"
#include "game/ui/inventory/recycle_panel.h"
#include "game/ui/page_host.h"
#include "game/ui/settings/cd_key_panel.h"
#include "game/ui/widgets/level_up_summary.h"
#include "game/ui/widgets/modal_queue.h"
#include "game/ui/widgets/popup.h"
#include "game/ui/widgets/property_contrast.h"
#include "hud_fixture.h"

namespace hud_test {
namespace {

using game::PAGE;

// Collects the direct children of type T that are visible and not about to be deleted, in child
// order. A closed panel can stay in the tree until the frame ends, so without the deletion check
// it would still be counted.
template <class T>
std::vector<T*> shown_in(const engine::Node& parent) {
    std::vector<T*> out;
    for (engine::Node* child : parent.get_children())
        if (auto* typed = dynamic_cast<T*>(child); typed && !child->is_queued_for_deletion() && typed->is_visible())
            out.push_back(typed);
    return out;
}

// Counts what is on screen for each of the three kinds of modal. Summaries and comparisons have
// containers of their own, while popups are direct children of the HUD.
class HudModalsTest : public HudTest {
protected:
    std::size_t summaries() { return shown_in<game::LevelUpSummary>(*node<engine::Node>("%LevelUpContainer")).size(); }
    std::size_t comparisons() {
        return shown_in<game::PropertyContrast>(*node<engine::Node>("%PropertyChangeContainer")).size();
    }
    std::size_t popups() { return shown_in<game::Popup>(*hud).size(); }
};

// Three modals are asked for before any frame runs. Each must wait for the one before it, and the
// page underneath hears Escape only once all three are gone.
TEST_F(HudModalsTest, ASummaryAPopupAndAComparisonAskedAtOnceShowOneAfterAnotherInOrder) {
    ASSERT_TRUE(lone_hud());
    // lone_hud() fills only player_output_data. The level-up summary works from player_data, so
    // that record is supplied here.
    auto hero = std::make_shared<game::CharacterData>();
    hero->set_level(5);
    fixture.master->player_data = hero;
    fixture.master->next_reward_player_level.set(100);  // no skill reward of the game state's own in between
    // The record is raised first and the signal sent after it, so the HUD finds the new level in
    // place.
    hero->level_up();
    fixture.bus->player_level_up.emit();
    fixture.bus->show_popup.emit("升级！获得奖励", "解锁技能：火球", false, {}, {});
    auto change = engine::make_map();
    // A change is a pair of the old value and the new one: strength goes from 4 to 6.
    change->set("strength", engine::make_list({4, 6}));
    fixture.bus->show_animation.emit("PropertyContrast", change);
    fixture.frames(1);
    EXPECT_EQ(summaries(), 1u);
    EXPECT_EQ(popups(), 0u);
    EXPECT_EQ(comparisons(), 0u);
    // Of three asked for, one is up and two wait; the one on screen is not counted as waiting.
    EXPECT_EQ(hud->get_modals()->waiting(), 2u);

    // The summary lets a press beside it through, and Escape closes it before anything else.
    ASSERT_TRUE(fixture.click(*node<engine::Button>("%InventoryBtn")));
    EXPECT_EQ(hud->get_current_page(), PAGE::INVENTORY);
    press_key("Escape");
    // The press was used up by the summary, so the page opened behind it stays.
    EXPECT_EQ(hud->get_current_page(), PAGE::INVENTORY);
    // The closed summary leaves and the next modal comes up within this frame.
    fixture.frames(1);
    EXPECT_EQ(summaries(), 0u);
    ASSERT_EQ(popups(), 1u);
    EXPECT_EQ(comparisons(), 0u);
    game::Popup* popup = shown_in<game::Popup>(*hud)[0];
    EXPECT_EQ(popup->get_title(), "升级！获得奖励");
    // Unlike the summary, the popup is the GUI's modal.
    EXPECT_EQ(fixture.gui->get_modal(), popup);

    ASSERT_TRUE(fixture.click(*popup->get_node_as<engine::Button>("%YesBtn")));
    fixture.frames(1);
    EXPECT_EQ(popups(), 0u);
    ASSERT_EQ(comparisons(), 1u);
    press_key("Escape");
    fixture.frames(1);
    EXPECT_EQ(comparisons(), 0u);
    EXPECT_EQ(hud->get_modals()->waiting(), 0u);
    EXPECT_EQ(hud->get_current_page(), PAGE::INVENTORY);
    // With the queue empty, Escape reaches the page at last. It is the third Escape of this test,
    // and none of them may quit.
    press_key("Escape");
    EXPECT_EQ(hud->get_current_page(), PAGE::HOME);
    EXPECT_FALSE(fixture.tree->quit_requested());
}

TEST_F(HudModalsTest, ANewerComparisonReplacesTheOneWaitingOrUp) {
    ASSERT_TRUE(lone_hud());
    // The popup takes the screen first, so both comparisons asked for after it have to wait.
    fixture.bus->show_popup.emit("提示", "先看这个", false, {}, {});
    for (int strength : {5, 7}) {
        auto change = engine::make_map();
        change->set("strength", engine::make_list({4, strength}));
        fixture.bus->show_animation.emit("PropertyContrast", change);
    }
    // Three requests leave one waiting: the popup is up, and the second comparison took the place
    // of the first.
    EXPECT_EQ(hud->get_modals()->waiting(), 1u);
    // The queue also finds a modal that is still waiting, so the comparison can be read before it
    // is shown.
    auto* comparison = hud->get_modals()->find<game::PropertyContrast>();
    ASSERT_NE(comparison, nullptr);
    const auto* line = comparison->get_node("%Items")->get_child(0);
    // 7 is the second request's new value, shown with two decimals; the first request would have
    // given 5.00.
    EXPECT_EQ(line->get_node_as<engine::Label>("%NewLabel")->get_text(), "7.00");
    // A single line means that the replaced comparison's strength was not kept beside the new one.
    EXPECT_EQ(comparison->get_node("%Items")->get_child_count(), 1u);
}

// One panel that can lie over a page, and how to open it there.
struct PanelCase {
    const char* name;
    PAGE page;
    const char* opener;  // a button of the page, or empty for the item tooltip
};

// Both loops below run through this table, so a new panel is covered by adding a row whose opener
// is a button on its page.
const PanelCase PANELS[] = {
    {"回收", PAGE::INVENTORY, "%RecycleBtn"},
    {"自动回收", PAGE::INVENTORY, "%AutoRecycleBtn"},
    {"兑换码", PAGE::SETTING, "%CdKeyBtn"},
    {"物品详情", PAGE::INVENTORY, ""},
};

// Opens the panels as a player would, and tells whether one is open in the same way for page
// panels and for the tooltip.
class HudPanelsTest : public HudTest {
protected:
    // Opens the case's panel on its page; true when it is open.
    bool open(const PanelCase& c) {
        // The page comes first: its button can be clicked only while it shows, and a change of
        // page would close a tooltip opened earlier.
        hud->change_page(c.page);
        if (*c.opener == '\0') {
            // The tooltip has no opener on the page; it is asked for over the bus with an item.
            fixture.bus->change_item_tooltip_state.emit(tooltip_test::make_item("头盔"));
        } else {
            auto* button = hud->get_page(c.page)->get_node_as<engine::Button>(c.opener);
            if (!button || !fixture.click(*button)) return false;
        }
        fixture.frames(1);
        return is_open(c);
    }
    // The tooltip is a node of the HUD and is asked directly. For the others any open panel of the
    // page counts, not just the one of the case.
    bool is_open(const PanelCase& c) {
        if (*c.opener == '\0') return node("ItemToolTip")->is_visible();
        return game::topmost_open_panel(*hud->get_page(c.page)) != nullptr;
    }
};

TEST_F(HudPanelsTest, EscapeClosesThePanelOverThePageThenThePageAndNeverQuits) {
    ASSERT_TRUE(lone_hud());
    for (const PanelCase& c : PANELS) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(open(c));
        press_key("Escape");
        fixture.frames(1);
        EXPECT_FALSE(is_open(c));
        EXPECT_EQ(hud->get_current_page(), c.page);
        // With the panel gone, the second Escape closes the page. The loop must stop there, as
        // Escape on the home page quits.
        press_key("Escape");
        fixture.frames(1);
        EXPECT_EQ(hud->get_current_page(), PAGE::HOME);
        EXPECT_FALSE(fixture.tree->quit_requested());
    }
}

// Every panel is tried with both ways out, to another page and to home, which makes eight runs.
TEST_F(HudPanelsTest, APageLeftBehindClosesItsPanelsAndNoneIsOpenWhenItShowsAgain) {
    ASSERT_TRUE(lone_hud());
    for (const PAGE next : {PAGE::CHARACTER_PANEL, PAGE::HOME}) {
        for (const PanelCase& c : PANELS) {
            SCOPED_TRACE(std::string(c.name) + " -> " + std::string(game::page_name(next)));
            ASSERT_TRUE(open(c));
            hud->change_page(next);
            fixture.frames(1);
            EXPECT_FALSE(is_open(c));
            // The page is shown again without pressing the opener, so a panel that was only hidden
            // along with its page would be caught here.
            hud->change_page(c.page);
            EXPECT_FALSE(is_open(c));
        }
    }
}

TEST_F(HudPanelsTest, TheTopmostOfTwoPanelsClosesFirst) {
    ASSERT_TRUE(lone_hud());
    hud->change_page(PAGE::INVENTORY);
    engine::Control* page = hud->get_page(PAGE::INVENTORY);
    // The order matters: the recycle panel opens first and the tooltip after it, which puts the
    // tooltip on top.
    ASSERT_TRUE(fixture.click(*page->get_node_as<engine::Button>("%RecycleBtn")));
    fixture.bus->change_item_tooltip_state.emit(tooltip_test::make_item("头盔"));
    press_key("Escape");
    EXPECT_FALSE(node("ItemToolTip")->is_visible());
    // The cast gives null both for no panel and for one of another type, so this proves that the
    // recycle panel is the one still open.
    EXPECT_NE(dynamic_cast<game::RecyclePanel*>(game::topmost_open_panel(*page)), nullptr);
    press_key("Escape");
    EXPECT_EQ(game::topmost_open_panel(*page), nullptr);
    EXPECT_EQ(hud->get_current_page(), PAGE::INVENTORY);
}

TEST_F(HudTest, TheFreeSkillAndItemButtonsShowOnlyInDeveloperMode) {
    // The ordinary game has to come first, since developer mode is turned on for the shared
    // services and stays on.
    for (const bool developer : {false, true}) {
        SCOPED_TRACE(developer ? "developer mode" : "a player's game");
        // The first pass has no HUD yet. In the second, the old one is removed by the frame below
        // before a new one is made.
        if (hud) hud->queue_free();
        fixture.frames(1);
        // Turned on before the HUD is created, so that the HUD is built with it.
        if (developer) fixture.services.get<game::DeveloperMode>().turn_on();
        ASSERT_TRUE(lone_hud());
        EXPECT_EQ(node("%GetSkillBtn")->is_visible(), developer);
        EXPECT_EQ(node("%GetEquipmentBtn")->is_visible(), developer);
        EXPECT_TRUE(node("%GetFreeBtn")->is_visible());
        // In a player's game the generator is not merely hidden but absent from the tree.
        EXPECT_EQ(hud->get_node("%GetEquipmentBtn/ItemGenerator") != nullptr, developer);
    }
}

}  // namespace
}  // namespace hud_test
