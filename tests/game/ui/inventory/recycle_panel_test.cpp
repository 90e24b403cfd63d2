// The recycle panel: what Yes pays and removes, the order of its signals, a second Yes, no choice, and Cancel.
#include "game/ui/inventory/recycle_panel.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "inventory_fixture.h"

namespace inventory_test {
namespace {

// Drives the panel through real clicks on its buttons, then compares the bag, the coins and the
// recorded bus events.
class RecyclePanelTest : public InventoryUiTest {
protected:
    RecyclePanelTest() { panel = fixture.instance<game::RecyclePanel>("Scene/UI/RecyclePanel"); }
    // Reports a missing button with its path. It uses EXPECT because the fatal ASSERT forms can't
    // be used in a function that returns a value.
    engine::Button* control(const std::string& path) const {
        auto* c = panel->get_node_as<engine::Button>(path);
        EXPECT_NE(c, nullptr) << path;
        return c;
    }
    // Clicks one quality button below the filter node, for example "%Filter/GOLD". The buttons
    // toggle, so choosing the same quality twice takes it out again.
    void choose(const char* quality) { ASSERT_TRUE(fixture.click(*control(std::string("%Filter/") + quality))); }
    void press_yes() {
        ASSERT_TRUE(fixture.click(*control("%YesBtn")));
        // Runs one frame after the click, so that work put off to the next frame is done before a
        // test looks at the result.
        fixture.frames(1);
    }

    game::RecyclePanel* panel = nullptr;
};

TEST_F(RecyclePanelTest, ThreeGoldItemsBringSixHundredCoinsAndASecondYesFindsNothing) {
    // Two blue items that are never chosen. They must survive, so the bag goes from five items to
    // two.
    fill(2, Q::BLUE, 20);
    for (int i = 0; i < 3; ++i) inventory()->add_item(make_item("金" + std::to_string(i), Q::GOLD, T::武器, 200));
    fixture.master->coins.set(1000);
    choose("GOLD");
    // Cleared after the choice, so the events counted below come from Yes alone.
    log.events.clear();

    press_yes();
    // 1000 coins held plus 600 for the three gold items.
    EXPECT_EQ(fixture.master->coins(), 1600);
    EXPECT_EQ(log.count("recycle_equipment"), 3);
    EXPECT_EQ(log.count("update_inventory"), 1);
    EXPECT_EQ(inventory()->count(), 2);
    EXPECT_EQ(log.tips, std::vector<std::string>{"回收 3 件装备，获得 600 金币"});
    // The bag was written without the recycled items.
    const auto stored = fixture.saver->get_data(game::BagKeeper::INVENTORY_KEY).as<game::Inventory>();
    // The count below is read through this pointer, so a missing stored bag ends the test here.
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->count(), 2);

    // Gold is still chosen, but none is left in the bag: no coins and no recycle events, yet the
    // refresh is still sent once. The tips were not cleared, so the newest one is read from the
    // back.
    log.events.clear();
    press_yes();
    EXPECT_EQ(fixture.master->coins(), 1600);
    EXPECT_EQ(log.count("recycle_equipment"), 0);
    EXPECT_EQ(log.count("update_inventory"), 1);
    EXPECT_EQ(inventory()->count(), 2);
    EXPECT_EQ(log.tips.back(), "没有可回收的装备");
    EXPECT_TRUE(panel->is_inside_tree());
}

// The bag order is gold, white, blue, purple, while the choice order is blue, white. The two
// differ on purpose, so the events show which one decides.
TEST_F(RecyclePanelTest, QualitiesInChosenOrderEachItemCountedThenRemovedThenOneRefresh) {
    inventory()->add_item(make_item("金", Q::GOLD, T::武器, 200));
    inventory()->add_item(make_item("白", Q::NORMAL));
    inventory()->add_item(make_item("蓝", Q::BLUE, T::戒指, 20));
    inventory()->add_item(make_item("紫", Q::DEEP_YELLOW, T::戒指, 200));
    fixture.master->coins.set(0);
    choose("BLUE");
    choose("NORMAL");
    choose("GOLD");
    choose("GOLD");  // released again
    EXPECT_EQ(panel->get_types(), (std::vector<Q>{Q::BLUE, Q::NORMAL}));
    log.events.clear();

    press_yes();
    // Blue goes before white although white lies earlier in the bag. Each item is announced before
    // it is removed, and a single refresh closes the batch instead of one per item.
    EXPECT_EQ(log.events, (std::vector<std::string>{"recycle_equipment", "remove:蓝", "recycle_equipment", "remove:白",
                                                    "update_inventory"}));
    EXPECT_EQ(fixture.master->coins(), 20);
    ASSERT_EQ(inventory()->count(), 2);
    // The two items left keep their order in the bag: gold was chosen and released, purple was
    // never chosen.
    EXPECT_EQ(inventory()->item_list()[0]->name, "金");
    EXPECT_EQ(inventory()->item_list()[1]->name, "紫");
}

TEST_F(RecyclePanelTest, NothingChosenRemovesNothingButStillRefreshes) {
    fill(3, Q::NORMAL);
    log.events.clear();
    press_yes();
    EXPECT_EQ(inventory()->count(), 3);
    // No recycle or remove event may appear, but the refresh comes even when nothing was done.
    EXPECT_EQ(log.events, std::vector<std::string>{"update_inventory"});
    EXPECT_EQ(log.tips, std::vector<std::string>{"请先选择要回收的品质"});
}

TEST_F(RecyclePanelTest, CancelClicksAndRemovesThePanel) {
    fixture.played.clear();
    ASSERT_TRUE(fixture.click(*control("%CancelBtn")));
    fixture.frames(1);
    EXPECT_EQ(clicks_played(), 1);
    // Looks for a panel by type among the root's children instead of using the `panel` pointer,
    // which may no longer point to a live node after the frame.
    for (engine::Node* child : fixture.tree->get_root()->get_children())
        EXPECT_EQ(dynamic_cast<game::RecyclePanel*>(child), nullptr);
}

}  // namespace
}  // namespace inventory_test
