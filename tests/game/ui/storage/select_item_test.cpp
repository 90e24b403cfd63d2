/*
 * Checks the picker that offers the bag's items and hands the chosen one to a forge. A press on a
 * cell sets the selection, and Yes passes it on twice, as a deep copy to work on and as the
 * instance itself, and hides the picker. Without a selection Yes changes nothing. The cells are
 * filled again each time the picker is shown, so a test that swaps the bag does it between `hide`
 * and `show`.
 */
#include "game/ui/storage/select_item.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../tooltip/tooltip_items.h"
#include "engine/ui/button.h"
#include "game/global/master.h"
#include "game/ui/inventory/item_cell.h"
#include "game/ui/storage/forge_target.h"
#include "game/ui/widgets/title_bar.h"
#include "support/game_fixture.h"

namespace {

using tooltip_test::make_inventory;

// A forge that records what the picker handed it.
class RecordingForge : public engine::Control, public game::ForgeTarget {
public:
    void set_current_item(game::InventoryItemPtr item) override { current_item = std::move(item); }
    void set_ture_item(game::InventoryItemPtr item) override { ture_item = std::move(item); }
    game::InventoryItemPtr current_item, ture_item;
};

class SelectItemTest : public ::testing::Test {
protected:
    // The inventory is set before the picker joins the tree, because the tests read its cells
    // without calling `show` first.
    SelectItemTest() {
        fixture.master->player_inventory = make_inventory(5, "装备");
        // The root owns the forge and the forge owns the picker; both members are plain pointers
        // that live as long as the tree keeps the nodes.
        forge = static_cast<RecordingForge*>(fixture.tree->get_root()->add_child(std::make_unique<RecordingForge>()));
        forge->set_anchors_preset(engine::LayoutPreset::FULL_RECT);  // the page the picker covers
        auto node = fixture.services.get<engine::SceneLoader>().instantiate("Scene/UI/SelectItem");
        picker = static_cast<game::SelectItem*>(forge->add_child(std::move(node)));
    }

    std::vector<game::ItemCell*> cells() {
        std::vector<game::ItemCell*> out;
        for (engine::Node* child : picker->get_node("%Items")->get_children())
            if (auto* cell = dynamic_cast<game::ItemCell*>(child)) out.push_back(cell);
        return out;
    }
    std::size_t filled() {
        std::size_t n = 0;
        for (auto* cell : cells()) n += cell->get_item() != nullptr;
        return n;
    }
    // ASSERT_TRUE leaves only this helper. A failed click is reported, but the calling test runs
    // on.
    void press(std::size_t cell) {
        ASSERT_TRUE(fixture.click(*cells().at(cell)->get_node_as<engine::Control>("%Button")));
    }
    engine::Button& yes() { return *picker->get_node_as<engine::Button>("%SYesBtn"); }

    test_support::GameFixture fixture;
    RecordingForge* forge = nullptr;
    game::SelectItem* picker = nullptr;
};

TEST_F(SelectItemTest, FiveItemsInABagOfFiftyFillFiveCellsAlsoAfterTheBagHeldMore) {
    ASSERT_EQ(cells().size(), 50u);
    EXPECT_EQ(filled(), 5u);
    for (auto* cell : cells()) EXPECT_EQ(cell->get_press_mode(), "display");

    // Eight items, then five: cells 5 to 7 were filled in between and must be empty again, while
    // the number of cells stays at 50.
    picker->hide();
    fixture.master->player_inventory = make_inventory(8, "更多");
    picker->show();
    EXPECT_EQ(filled(), 8u);
    picker->hide();
    fixture.master->player_inventory = make_inventory(5, "更少");
    picker->show();
    EXPECT_EQ(cells().size(), 50u);
    EXPECT_EQ(filled(), 5u);
    EXPECT_EQ(cells()[4]->get_item()->name, "更少4");
    EXPECT_EQ(cells()[5]->get_item(), nullptr);
}

TEST_F(SelectItemTest, YesGivesTheForgeACopyToWorkOnAndTheInstanceItself) {
    const auto chosen = fixture.master->player_inventory->item_list().at(2);
    press(2);
    EXPECT_EQ(picker->get_selected_item(), chosen);
    ASSERT_TRUE(fixture.click(yes()));
    // Stops here on null, since the lines below read through the pointer.
    ASSERT_TRUE(forge->current_item);
    EXPECT_EQ(forge->ture_item, chosen);
    // A different pointer with the same name: the forge works on a copy.
    EXPECT_NE(forge->current_item, chosen);
    EXPECT_EQ(forge->current_item->name, chosen->name);
    EXPECT_NE(forge->current_item->main_buffs, chosen->main_buffs);  // deep: the affixes are copies too
    // Writes to the copy at both levels, the item and its affix. A shallow copy would share
    // `main_buffs`, and the second write would then show up in the bag's item.
    forge->current_item->name = "锻造中";
    forge->current_item->main_buffs->desc = "改过";
    EXPECT_EQ(chosen->name, "装备2");
    EXPECT_NE(chosen->main_buffs->desc, "改过");
    EXPECT_FALSE(picker->is_visible());
}

TEST_F(SelectItemTest, YesBeforeAnyChoiceOrAfterAnEmptyCellDoesNothing) {
    ASSERT_TRUE(fixture.click(yes()));
    EXPECT_TRUE(picker->is_visible());
    EXPECT_EQ(forge->current_item, nullptr);

    press(0);
    // The bag fills cells 0 to 4, so cell 7 is empty. Pressing it must drop the choice of item 0,
    // or Yes would hand over an item the player has moved away from.
    press(7);  // an empty cell chooses nothing
    EXPECT_EQ(picker->get_selected_item(), nullptr);
    ASSERT_TRUE(fixture.click(yes()));
    EXPECT_TRUE(picker->is_visible());
    EXPECT_EQ(forge->ture_item, nullptr);
}

TEST_F(SelectItemTest, HidingClosesTheTooltipAndTheTitleBarHides) {
    int closes = 0;
    // Counts only signals that carry no item, which is how the tooltip is told to close.
    fixture.bus->change_item_tooltip_state.connect(*forge, [&](game::InventoryItemPtr item, bool, bool, bool, bool,
                                                               game::InventoryItemPtr) { closes += item == nullptr; });
    auto* bar = picker->get_node_as<game::TitleBar>("%STitleBar");
    ASSERT_TRUE(fixture.click(*bar->get_node_as<engine::Button>("%CancelBtn")));
    EXPECT_FALSE(picker->is_visible());
    // Exactly one: hiding must neither miss the signal nor send it twice.
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(fixture.played.size(), 1u);
}

}  // namespace
