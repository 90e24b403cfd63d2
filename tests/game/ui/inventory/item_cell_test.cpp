// The item cell: what each press mode asks of the tooltip (and that `pressed` follows it), and its redraw.
#include "game/ui/inventory/item_cell.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/global/master.h"
#include "inventory_fixture.h"

namespace inventory_test {
namespace {

// Puts one cell on screen and records two things in the same event list: the tooltip requests seen
// by the bus log and the cell's own `pressed` signal. Sharing the list is what lets a test check
// their order.
class ItemCellTest : public InventoryUiTest {
protected:
    ItemCellTest() {
        cell = fixture.instance<game::ItemCell>("Scene/UI/InventoryItem");
        // The item is taken by value and kept, so a press on an empty cell is recorded too, as a
        // null entry.
        cell->pressed.connect(listener, [this](game::InventoryItemPtr item) {
            pressed_with.push_back(item);
            log.events.emplace_back("pressed");
        });
    }

    std::string background() const { return cell->get_node_as<engine::TextureRect>("%Background")->get_texture(); }
    std::string icon() const { return cell->get_node_as<engine::TextureRect>("%Icon")->get_texture(); }
    std::string name_text() const { return cell->get_node_as<engine::Label>("%NameLabel")->get_text(); }

    game::ItemCell* cell = nullptr;
    engine::Object listener;
    std::vector<game::InventoryItemPtr> pressed_with;
};

TEST_F(ItemCellTest, IsA150SquareCell) {
    ASSERT_NE(cell, nullptr);
    // The layout pass has to run before the size is read, so that the 150 by 150 checked is the
    // size the layout settles on.
    fixture.gui->update_layout();
    EXPECT_EQ(cell->get_size(), engine::Vec2(150, 150));
}

// Runs one cell through the three press modes, with and without equipment on the hero. The cell is
// reused, so whatever one case leaves behind must be reset before the next.
TEST_F(ItemCellTest, EachPressModeOpensItsTooltipFormThenEmitsPressed) {
    const auto helmet = make_item("铁盔", Q::BLUE, T::头盔);
    const auto worn_helmet = make_item("旧盔", Q::NORMAL, T::头盔);
    const auto worn_ring = make_item("旧戒", Q::NORMAL, T::戒指);
    struct Case {
        const char* what;
        std::string mode;
        game::InventoryItemPtr item;
        game::InventoryItemPtr worn;  // put on the hero's base record
        TooltipCall expected;
    };
    // In the expected calls the third value is true for the move row, the fourth for the display
    // row, and the fifth, together with the worn item at the end, for the comparison row. The
    // second stays false throughout.
    const Case cases[] = {
        {"bag, nothing worn: equip form", "", helmet, nullptr, {helmet, false, false, false, false, nullptr}},
        {"bag, same kind worn: beside the worn one",
         "",
         helmet,
         worn_helmet,
         {helmet, false, false, false, true, worn_helmet}},
        {"bag, other kind worn: equip form", "", helmet, worn_ring, {helmet, false, false, false, false, nullptr}},
        {"bag, empty cell: closes", "", nullptr, worn_helmet, {nullptr, false, false, false, false, nullptr}},
        {"repository: move form even when worn",
         "move",
         helmet,
         worn_helmet,
         {helmet, false, true, false, false, nullptr}},
        {"forge picker: display form", "display", helmet, worn_helmet, {helmet, false, false, true, false, nullptr}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Start with nothing worn. Otherwise the helmet from the second case would still be on the
        // hero in the ring case, and that case would ask for the comparison.
        hero->set_quipments(engine::make_map());
        if (c.worn) hero->set_quipment(c.worn->type, c.worn);
        log.tooltips.clear();
        log.events.clear();
        pressed_with.clear();
        cell->set_press_mode(c.mode);
        // A null item empties the cell, which is how the fourth case gets its empty cell.
        cell->set_item(c.item);

        cell->press();

        // Stops the case here if no call was recorded, because the next check reads element 0.
        ASSERT_EQ(log.tooltips.size(), 1u);
        EXPECT_EQ(log.tooltips[0], c.expected);
        // The tooltip must be asked for first: `pressed` follows it, and both happen exactly once
        // per press.
        EXPECT_EQ(log.events, (std::vector<std::string>{"tooltip", "pressed"}));
        EXPECT_EQ(pressed_with, std::vector<game::InventoryItemPtr>{c.item});
    }
}

TEST_F(ItemCellTest, PressModeIsAPropertyByName) {
    cell->set("press_mode", std::string("move"));
    EXPECT_EQ(cell->get_press_mode(), "move");
}

TEST_F(ItemCellTest, AClickPressesWithTheClickSound) {
    const auto item = make_item("皮盔");
    cell->set_item(item);
    // Forget sounds played while the scene was being built, so the counts below belong to this
    // click.
    fixture.played.clear();
    ASSERT_TRUE(fixture.click(*cell));
    EXPECT_EQ(pressed_with, std::vector<game::InventoryItemPtr>{item});
    // One sound in total and one click sound: together they rule out a second sound beside the
    // click.
    EXPECT_EQ(fixture.played.size(), 1u);
    EXPECT_EQ(clicks_played(), 1);
}

// The same cell goes through all five qualities, so from the second pass on the item is drawn over
// a cell that `clean` has just emptied.
TEST_F(ItemCellTest, RedrawShowsTheItemOrAnEmptyGreyCell) {
    const struct {
        Q quality;
        const char* background;
    } cases[] = {
        {Q::NORMAL, "Assets/UI/Texture/ItemBgGray.png"},  {Q::BLUE, "Assets/UI/Texture/ItemBgBlue.png"},
        {Q::YELLOW, "Assets/UI/Texture/ItemBgGreen.png"}, {Q::DEEP_YELLOW, "Assets/UI/Texture/ItemBgPurple.png"},
        {Q::GOLD, "Assets/UI/Texture/ItemBgGold.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.background);
        auto item = make_item("战盔", c.quality);
        item->texture_path = "Assets/Texture/Icons/头盔/3.png";
        cell->set_item(item);
        EXPECT_EQ(background(), c.background);
        EXPECT_EQ(icon(), "Assets/Texture/Icons/头盔/3.png");
        EXPECT_EQ(name_text(), "战盔");

        // A change of the shared item shows on the next redraw.
        item->name = "重铸战盔";
        // The rename was made on the object the cell already holds, without another `set_item`, so
        // `update_ui` must read the name from the item again.
        cell->update_ui();
        EXPECT_EQ(name_text(), "重铸战盔");

        // Emptying must reset the background as well as the icon and text, or the last item's
        // quality colour would stay behind.
        cell->clean();
        EXPECT_EQ(cell->get_item(), nullptr);
        EXPECT_EQ(background(), game::ItemCell::EMPTY_BACKGROUND);
        EXPECT_EQ(icon(), "");
        EXPECT_EQ(name_text(), "");
    }
}

}  // namespace
}  // namespace inventory_test
