// The inventory page: its grid and slots, when it redraws, automatic recycling while open and closed (the edge
// cases of the rule), the automatic recycling panel and the recycle button.
#include "game/ui/inventory/inventory_page.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/items/item_texts.h"
#include "game/ui/inventory/equipment_slot.h"
#include "game/ui/inventory/item_cell.h"
#include "game/ui/inventory/recycle_panel.h"
#include "game/ui/widgets/title_bar.h"
#include "inventory_fixture.h"

namespace inventory_test {
namespace {

// The tests open the inventory page over the fixture's bag and compare its cells, slots and
// buttons with the bag, the coins and the bus log. Items reach the page when a signal arrives
// while it is visible or when it is shown; a closed page neither draws nor recycles. Recycling
// belongs to that same refresh: with the setting active and enough items in the bag, matching ones
// are turned into coins and update_inventory is raised. The settings themselves live in the bag,
// so tests set them there and the panel has to mirror them.
class InventoryPageTest : public InventoryUiTest {
protected:
    // A closed page is hidden before it joins, as the HUD's other pages are.
    game::InventoryPage* open_page(bool visible = true) {
        auto node = fixture.services.get<engine::SceneLoader>().instantiate("Scene/UI/Inventory");
        // The raw pointer is taken before the owning one is moved into the tree; the page object
        // itself stays where it is.
        page = dynamic_cast<game::InventoryPage*>(node.get());
        EXPECT_NE(page, nullptr);
        page->set_visible(visible);
        fixture.tree->get_root()->add_child(std::move(node));
        return page;
    }
    // Looks up a control by path, as a button unless another type is given, and reports the path
    // when the lookup yields null.
    template <class C = engine::Button>
    C* control(const char* path) const {
        auto* c = page->get_node_as<C>(path);
        EXPECT_NE(c, nullptr) << path;
        return c;
    }
    // The names the cells show, up to the first empty one.
    std::vector<std::string> shown() const {
        // The loop visits each cell and leaves out empty ones, so a gap between items would not
        // show in the result; a test that cares about a position has to ask that cell directly.
        std::vector<std::string> names;
        for (game::ItemCell* cell : page->get_cells())
            if (cell->get_item()) names.push_back(cell->get_item()->name);
        return names;
    }
    std::vector<std::string> bag_names() const {
        std::vector<std::string> names;
        for (const auto& item : inventory()->item_list()) names.push_back(item->name);
        return names;
    }

    game::InventoryPage* page = nullptr;
};

TEST_F(InventoryPageTest, HasFiftyCellsInRowsOfSixAndOneSlotPerKind) {
    open_page();
    EXPECT_EQ(control<game::TitleBar>("%TitleBar")->get_title_text(), "背包");
    EXPECT_EQ(page->get_cells().size(), 50u);
    EXPECT_EQ(control<engine::Node>("%Items")->get_child_count(), 50u);
    std::set<T> kinds;
    // Comparing both the number of slots and the number of distinct kinds with member_count proves
    // one slot per kind: a duplicate would shrink the set, and an extra slot would raise the first
    // number.
    for (game::EquipmentSlot* slot : page->get_slots()) kinds.insert(slot->get_current_equipment_type());
    EXPECT_EQ(page->get_slots().size(), game::Const::member_count<T>);
    EXPECT_EQ(kinds.size(), game::Const::member_count<T>);
    EXPECT_FALSE(control<engine::Control>("%AutoRecyclePanel")->is_visible());

    // Six cells to a row, in order, inside the page.
    fixture.gui->update_layout();
    // Positions are valid only after the layout update above. Cells 0 and 5 share a row and cell 6
    // starts lower, which fixes the row length at six.
    const auto& cells = page->get_cells();
    EXPECT_EQ(cells[5]->get_global_rect().y, cells[0]->get_global_rect().y);
    EXPECT_GT(cells[6]->get_global_rect().y, cells[0]->get_global_rect().y);
    EXPECT_LT(cells[5]->get_global_rect().right(), 1080);
}

TEST_F(InventoryPageTest, CellsShowTheBagInOrderAfterEachChange) {
    fill(3);
    open_page();
    EXPECT_EQ(shown(), (std::vector<std::string>{"物品0", "物品1", "物品2"}));
    EXPECT_EQ(control<engine::Label>("%CapacityLabel")->get_text(), "容量 3 / 50");

    fixture.bus->add_item.emit(make_item("新盔"));
    EXPECT_EQ(shown(), (std::vector<std::string>{"物品0", "物品1", "物品2", "新盔"}));

    // Copying the pointer keeps the item alive after the bag lets it go.
    const auto second = inventory()->item_list()[1];
    fixture.bus->remove_item.emit(second);
    fixture.bus->update_inventory.emit();
    EXPECT_EQ(shown(), (std::vector<std::string>{"物品0", "物品2", "新盔"}));
    // Four items became three, so the fourth cell, index 3, has to be emptied and not keep showing
    // the last item.
    EXPECT_EQ(page->get_cells()[3]->get_item(), nullptr);
}

TEST_F(InventoryPageTest, AClosedPageDrawsNothingUntilItShows) {
    open_page(false);
    // fill sends no signal, so update_inventory is emitted by hand to show that even a refresh
    // request draws nothing on a hidden page.
    fill(2);
    fixture.bus->update_inventory.emit();
    EXPECT_TRUE(shown().empty());
    page->set_visible(true);
    EXPECT_EQ(shown(), (std::vector<std::string>{"物品0", "物品1"}));
}

// Each case fills the bag, opens or hides a new page, then sends one drop and checks the result.
// The rule starts at 40 items counting the drop: 10 NORMAL, 29 BLUE and a BLUE drop make 40, so
// the 10 NORMAL go and 30 stay. One fewer BLUE makes 39 and nothing happens.
TEST_F(InventoryPageTest, AutoRecyclingOnRefresh) {
    struct Case {
        const char* what;
        bool active;
        bool open;
        int normals, blues;  // in the bag before the last drop, normals first
        Q dropped;
        int bag_after;
        std::int64_t coins_gained;
        // One recycling raises a single update_inventory however many items it takes: ten items in
        // the first case, one in the fourth.
        int extra_refreshes;  // update_inventory raised by the recycling
    };
    const Case cases[] = {
        {"the 40th item recycles every NORMAL", true, true, 10, 29, Q::BLUE, 30, 0, 1},
        {"39 items after the drop: not yet", true, true, 10, 28, Q::BLUE, 39, 0, 0},
        {"45 items, none matching: nothing, no second refresh", true, true, 0, 44, Q::BLUE, 45, 0, 0},
        {"a matching drop is recycled with the rest", true, true, 0, 44, Q::NORMAL, 44, 0, 1},
        {"switched off: nothing", false, true, 10, 35, Q::BLUE, 46, 0, 0},
        {"closed page: a full bag stays full and the drop is lost", true, false, 50, 0, Q::NORMAL, 50, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        inventory()->remove_all_item();
        fill(c.normals, Q::NORMAL);
        // BLUE items cost 20 while NORMAL ones are free, so recycling a BLUE item by mistake would
        // show up in the coins.
        fill(c.blues, Q::BLUE, 20);
        // The bag is shared by all the cases, so targets left by the previous one are cleared
        // before NORMAL is added.
        bag->set_auto_recycle_targets(engine::make_list());
        bag->add_auto_recycle_target(Q::NORMAL);
        bag->set_auto_recycle_is_active(c.active);
        // The first case has no page yet. Later the old page needs the following frame to go, or
        // it could react to the drop together with the new one.
        if (page) page->queue_free();
        fixture.frames(1);
        // Opening a page can recycle by itself, so a new case must not hold 40 or more items with
        // a match before the drop while the setting is active. None of the open cases here does.
        open_page(c.open);
        fixture.master->coins.set(1000);
        // Cleared after the setup, so the counts below cover only what the drop caused.
        log.events.clear();

        // The drop goes through the bus, unlike fill, because the signal is what makes the bag
        // take the item and the page refresh.
        fixture.bus->add_item.emit(make_item("掉落", c.dropped, T::头盔, 0));

        EXPECT_EQ(inventory()->count(), c.bag_after);
        EXPECT_EQ(fixture.master->coins(), 1000 + c.coins_gained);
        EXPECT_EQ(log.count("update_inventory"), c.extra_refreshes);
        EXPECT_EQ(log.count("recycle_equipment"), 0);
        // A closed page has drawn nothing, so its cells are compared with the bag only in the open
        // cases.
        if (c.open) {
            EXPECT_EQ(static_cast<int>(shown().size()), c.bag_after);
        }
    }
}

TEST_F(InventoryPageTest, RecyclingPaysThePriceAndOpeningAClosedPageRecycles) {
    fill(40, Q::BLUE, 20);
    bag->add_auto_recycle_target(Q::BLUE);
    bag->set_auto_recycle_is_active(true);
    open_page(false);
    fixture.master->coins.set(0);
    // The bag meets every condition, with 40 matching items and the setting active, yet a hidden
    // page must not act on the signal.
    fixture.bus->update_inventory.emit();
    EXPECT_EQ(inventory()->count(), 40);

    page->set_visible(true);
    EXPECT_EQ(inventory()->count(), 0);
    // All 40 items are paid at 20 each, which gives 800 from a balance of 0.
    EXPECT_EQ(fixture.master->coins(), 800);
    EXPECT_TRUE(shown().empty());
}

TEST_F(InventoryPageTest, AutoRecyclePanelChangesTheSettingAndShowsTheLoadedOne) {
    // The setting is put into the bag before the page exists, so the panel has to read it and
    // cannot rely on a change signal.
    bag->set_auto_recycle_is_active(true);
    bag->add_auto_recycle_target(Q::GOLD);
    open_page();
    ASSERT_TRUE(fixture.click(*control("%AutoRecycleBtn")));
    EXPECT_TRUE(control<engine::Control>("%AutoRecyclePanel")->is_visible());
    // The loaded setting shows without being written again.
    EXPECT_TRUE(control("%ActiveCheckBox")->is_button_pressed());
    EXPECT_TRUE(control("%Filter/GOLD")->is_button_pressed());
    EXPECT_FALSE(control("%Filter/NORMAL")->is_button_pressed());
    // Qualities are stored as integers, GOLD as 4. A single entry shows that ticking the box from
    // the loaded setting did not add the target again.
    EXPECT_EQ(bag->get_auto_recycle_targets()->items, (std::vector<engine::Variant>{std::int64_t{4}}));

    const struct {
        const char* name;
        const char* word;
    } toggles[] = {{"NORMAL", "普通"}, {"BLUE", "稀有"}, {"YELLOW", "魔法"}, {"DEEP_YELLOW", "史诗"}, {"GOLD", "传奇"}};
    for (const auto& t : toggles) EXPECT_EQ(control((std::string("%Filter/") + t.name).c_str())->get_text(), t.word);

    // Each click flips one target: the list goes from 4 to 4 and 1 when BLUE is added, then to 1
    // alone when GOLD is released.
    ASSERT_TRUE(fixture.click(*control("%Filter/BLUE")));
    ASSERT_TRUE(fixture.click(*control("%Filter/GOLD")));
    EXPECT_EQ(bag->get_auto_recycle_targets()->items, (std::vector<engine::Variant>{std::int64_t{1}}));
    ASSERT_TRUE(fixture.click(*control("%ActiveCheckBox")));
    EXPECT_FALSE(bag->get_auto_recycle_is_active());
    // The switch must also reach the saver under SETTING_KEY straight away, as the test asks for
    // no save.
    const engine::MapPtr stored = fixture.saver->get_data(game::BagKeeper::SETTING_KEY).as_map();
    ASSERT_NE(stored, nullptr);
    EXPECT_FALSE(stored->find("active")->to_bool(true));

    ASSERT_TRUE(fixture.click(*control("%CancelBtn")));
    EXPECT_FALSE(control<engine::Control>("%AutoRecyclePanel")->is_visible());
}

TEST_F(InventoryPageTest, RecycleButtonOpensTheRecyclePanelOnThePage) {
    open_page();
    // Sounds from opening the page are dropped so that only the button's click is counted.
    fixture.played.clear();
    ASSERT_TRUE(fixture.click(*control("%RecycleBtn")));
    int panels = 0;
    // The comparison adds 1 for each child that is a recycle panel, so the sum shows that one
    // press makes exactly one.
    for (engine::Node* child : page->get_children()) panels += dynamic_cast<game::RecyclePanel*>(child) != nullptr;
    EXPECT_EQ(panels, 1);
    EXPECT_EQ(clicks_played(), 1);
}

TEST_F(InventoryPageTest, AfterAnAscensionTheBagAndSlotsStayFresh) {
    open_page();
    // Old contents are planted both in the saver's inventory and in the hero's equipment, so each
    // has something to bring back if the load ignored the flag.
    fixture.saver->set_data(game::BagKeeper::INVENTORY_KEY, [] {
        auto stored = std::make_shared<game::Inventory>();
        stored->add_item(make_item("旧物"));
        return stored;
    }());
    hero->set_quipment(T::头盔, make_item("旧盔"));
    // The flag has to be stored before load_save is sent. Without it, the slot tests expect the
    // same kind of load to show the hero's helmet.
    fixture.saver->set_data("flyed_just_now", true);
    fixture.bus->load_save.emit();
    EXPECT_TRUE(shown().empty());
    for (game::EquipmentSlot* slot : page->get_slots()) EXPECT_EQ(slot->get_item(), nullptr);
}

}  // namespace
}  // namespace inventory_test
