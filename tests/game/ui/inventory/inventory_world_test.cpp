// The bag page inside the real world scene (hero, bag, slots, HUD): equipping, swapping in a full bag and
// unequipping into a full bag, driven by the signals the tooltip's buttons raise, checked on the page.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/label.h"
#include "game/ui/hud/hud.h"
#include "game/ui/inventory/equipment_slot.h"
#include "game/ui/inventory/inventory_page.h"
#include "game/ui/inventory/item_cell.h"
#include "inventory_fixture.h"

namespace inventory_test {
namespace {

class InventoryWorldTest : public ::testing::Test {
protected:
    InventoryWorldTest() {
        fixture.instance("Scene/World");
        fixture.frames(2);
        auto* hud = fixture.tree->get_root()->find_child("Hud");
        if (auto* host = dynamic_cast<game::Hud*>(hud)) host->change_page(game::PAGE::INVENTORY);
        page = dynamic_cast<game::InventoryPage*>(fixture.tree->get_root()->find_child("Inventory"));
        fixture.frames(1);
    }

    game::EquipmentSlot* slot(T type) const {
        for (game::EquipmentSlot* s : page->get_slots())
            if (s->get_current_equipment_type() == type) return s;
        return nullptr;
    }
    std::vector<game::InventoryItemPtr> shown() const {
        std::vector<game::InventoryItemPtr> items;
        for (game::ItemCell* cell : page->get_cells())
            if (cell->get_item()) items.push_back(cell->get_item());
        return items;
    }
    const game::InventoryPtr& bag() const { return fixture.master->player_inventory; }
    game::InventoryItemPtr worn(T type) const {
        return std::dynamic_pointer_cast<game::InventoryItem>(fixture.master->player_data->quipment(type));
    }

    test_support::GameFixture fixture;
    BusLog log{*fixture.bus};
    game::InventoryPage* page = nullptr;
};

TEST_F(InventoryWorldTest, EquipSwapInAFullBagAndUnequipIntoAFullBag) {
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->is_visible_in_tree());
    const auto first = make_item("青铜盔", Q::BLUE, T::头盔, 20);
    const auto second = make_item("白银盔", Q::YELLOW, T::头盔, 90);
    fixture.bus->add_item.emit(first);
    fixture.bus->add_item.emit(second);
    EXPECT_EQ(shown(), (std::vector<game::InventoryItemPtr>{first, second}));

    // Equip: the item leaves the bag and shows in its slot.
    fixture.bus->equipment_up.emit(T::头盔, first);
    EXPECT_EQ(worn(T::头盔), first);
    EXPECT_EQ(slot(T::头盔)->get_item(), first);
    EXPECT_EQ(shown(), std::vector<game::InventoryItemPtr>{second});

    // Swap while the bag is full: the new item leaves first, the old one comes back at the end.
    for (int i = 0; i < 49; ++i) fixture.bus->add_item.emit(make_item("杂物" + std::to_string(i)));
    ASSERT_TRUE(bag()->is_full());
    fixture.bus->equipment_up.emit(T::头盔, second);
    EXPECT_EQ(worn(T::头盔), second);
    EXPECT_EQ(slot(T::头盔)->get_item(), second);
    EXPECT_EQ(bag()->count(), 50);
    const auto after_swap = shown();
    EXPECT_EQ(after_swap.back(), first);
    EXPECT_EQ(std::count(after_swap.begin(), after_swap.end(), second), 0);

    // Unequip into the full bag: refused with a tip, nothing changes.
    log.tips.clear();
    fixture.bus->equipment_down.emit(T::头盔, second, true);
    EXPECT_EQ(log.tips, std::vector<std::string>{"背包已满"});
    EXPECT_EQ(worn(T::头盔), second);
    EXPECT_EQ(slot(T::头盔)->get_item(), second);
    EXPECT_EQ(bag()->count(), 50);

    // With room it goes back to the bag and the slot shows its placeholder.
    fixture.bus->remove_item.emit(first);
    fixture.bus->equipment_down.emit(T::头盔, second, true);
    EXPECT_EQ(worn(T::头盔), nullptr);
    EXPECT_EQ(slot(T::头盔)->get_item(), nullptr);
    EXPECT_EQ(shown().back(), second);
    EXPECT_EQ(page->get_node_as<engine::Label>("%CapacityLabel")->get_text(), "容量 50 / 50");
}

}  // namespace
}  // namespace inventory_test
