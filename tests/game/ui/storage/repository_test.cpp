/*
 * Moves items between the bag and the repository page and checks what each store holds, what the
 * cells show and what reaches the saver. A move takes two parties: `move_item` on the page decides
 * the direction from the store that holds the item, and the BagKeeper in the tree carries out the
 * change to the bag. Most tests call the page directly; the last one goes through a cell and the
 * tooltip's button. The page starts hidden and writes nothing until it is shown, so tests that
 * look at cells or saved data call `show` first.
 */
#include "game/ui/storage/repository.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../tooltip/tooltip_items.h"
#include "engine/ui/button.h"
#include "game/global/tessel_saver.h"
#include "game/items/bag_keeper.h"
#include "game/ui/inventory/item_cell.h"
#include "game/ui/tooltip/item_tool_tip.h"
#include "support/game_fixture.h"

namespace {

using tooltip_test::make_inventory;
using tooltip_test::make_item;

// Keeps the list's order, so comparing names also checks positions.
std::vector<std::string> names(const game::Inventory& inventory) {
    std::vector<std::string> out;
    for (const auto& item : inventory.item_list()) out.push_back(item->name);
    return out;
}

// The world's bag model (which carries out add_item / remove_item) and the repository page, hidden at first as
// the HUD keeps it.
class RepositoryTest : public ::testing::Test {
protected:
    RepositoryTest() {
        // The tree owns the keeper and the member only points to it; once a test frees the node,
        // the pointer must not be used again.
        bag_keeper =
            static_cast<game::BagKeeper*>(fixture.tree->get_root()->add_child(std::make_unique<game::BagKeeper>()));
        // Three items, "背包0" to "背包2". `bag()` reads the Master's inventory, so the tests rely on
        // the keeper and the Master sharing this one.
        bag_keeper->set_inventory(make_inventory(3, "背包"));
        page = fixture.instance<game::Repository>("Scene/UI/Repository");
        page->hide();
    }

    game::Inventory& bag() { return *fixture.master->player_inventory; }
    // The pointer is returned by value, so a test can go on using the item after it has left the
    // list. `at` throws if the index is past the end.
    game::InventoryItemPtr bag_item(std::size_t i) { return bag().item_list().at(i); }
    // Skips children that are no cells and keeps their order, so index i is the i-th place of the
    // store.
    std::vector<game::ItemCell*> cells(const char* grid) {
        std::vector<game::ItemCell*> out;
        for (engine::Node* child : page->get_node(grid)->get_children())
            if (auto* cell = dynamic_cast<game::ItemCell*>(child)) out.push_back(cell);
        return out;
    }

    test_support::GameFixture fixture;
    game::BagKeeper* bag_keeper = nullptr;
    game::Repository* page = nullptr;
};

TEST_F(RepositoryTest, OneMoveModeCellPerUnitOfEachCapacity) {
    page->show();
    const auto bag_cells = cells("%InventoryItems");
    const auto repo_cells = cells("%RepoItems");
    // The number of cells follows the capacity of 50, not the three items; cell 3 is the bag's
    // first empty one.
    ASSERT_EQ(bag_cells.size(), 50u);
    ASSERT_EQ(repo_cells.size(), 50u);
    for (auto* cell : bag_cells) EXPECT_EQ(cell->get_press_mode(), "move");
    EXPECT_EQ(bag_cells[2]->get_item(), bag_item(2));
    EXPECT_EQ(bag_cells[3]->get_item(), nullptr);
    EXPECT_EQ(repo_cells[0]->get_item(), nullptr);
}

TEST_F(RepositoryTest, AnItemMovedToTheRepositoryAndBackEndsAtTheEndOfTheBag) {
    page->show();
    auto first = bag_item(0);
    page->move_item(first);
    // The rest closes up: "背包1" now has index 0.
    EXPECT_EQ(names(bag()), (std::vector<std::string>{"背包1", "背包2"}));
    EXPECT_EQ(names(*page->get_repo()), std::vector<std::string>{"背包0"});
    EXPECT_EQ(cells("%RepoItems")[0]->get_item(), first);

    // The same call as before, but the item now lies in the repository, so it goes the other way.
    page->move_item(first);
    EXPECT_EQ(names(bag()), (std::vector<std::string>{"背包1", "背包2", "背包0"}));
    EXPECT_EQ(page->get_repo()->count(), 0);
    EXPECT_EQ(cells("%InventoryItems")[2]->get_item(), first);
    // Both stores were written.
    EXPECT_EQ(fixture.saver->get_data(game::BagKeeper::INVENTORY_KEY).as<game::Inventory>(),
              bag_keeper->get_inventory());
    EXPECT_EQ(fixture.saver->get_data(game::Repository::SAVE_KEY).as<game::Inventory>(), page->get_repo());
}

TEST_F(RepositoryTest, AMoveIntoAFullStoreIsRefusedWithATip) {
    std::vector<std::string> tips;
    fixture.bus->new_tips.connect(*page, [&](std::string text) { tips.push_back(text); });
    page->show();

    // The repository full: the bag keeps its item.
    page->set_repo_size(1);
    // Takes the repository's only place. The bag's next item, now at index 0, is the one that must
    // be refused.
    page->move_item(bag_item(0));
    auto kept = bag_item(0);
    page->move_item(kept);
    EXPECT_EQ(bag().count(), 2);
    EXPECT_EQ(bag_item(0), kept);
    EXPECT_EQ(page->get_repo()->count(), 1);

    // The bag full: the repository keeps its item.
    bag().size = 2;
    // Two items are left in the bag, so its size of 2 makes it full with no further filling.
    auto stored = page->get_repo()->item_list().at(0);
    page->move_item(stored);
    EXPECT_EQ(page->get_repo()->item_list().at(0), stored);
    EXPECT_EQ(bag().count(), 2);

    // One tip for each refused move, in order. The first move succeeded and adds none.
    EXPECT_EQ(tips, (std::vector<std::string>{"仓库已满", "背包已满"}));
}

TEST_F(RepositoryTest, AnItemInNeitherStoreOrAMoveTheBagDidNotTakeLosesNothing) {
    page->show();
    // An item found in neither store must not be added to either.
    page->move_item(make_item("陌生物品"));
    EXPECT_EQ(bag().count(), 3);
    EXPECT_EQ(page->get_repo()->count(), 0);

    // The item has to reach the repository while the keeper still exists; only the way back is
    // tried without it.
    auto item = bag_item(0);
    page->move_item(item);
    bag_keeper->queue_free();  // nobody carries out add_item any more
    // `queue_free` is deferred, so a frame must pass before the keeper is really gone.
    fixture.frames();
    page->move_item(item);
    // Had the page dropped the item before the bag took it, it would now be in neither store.
    EXPECT_EQ(page->get_repo()->item_list().at(0), item);
}

TEST_F(RepositoryTest, OpeningThePageWritesTheRepositoryEvenUnchanged) {
    // The key is absent at first, so what is read below was written by `show` alone.
    EXPECT_FALSE(fixture.saver->has_key("repo"));
    page->show();
    EXPECT_EQ(fixture.saver->get_data("repo").as<game::Inventory>(), page->get_repo());
}

TEST_F(RepositoryTest, AHiddenPageWritesNothing) {
    // The move itself works on a hidden page; only the write to the saver stays away.
    page->move_item(bag_item(0));
    EXPECT_EQ(page->get_repo()->count(), 1);
    EXPECT_FALSE(fixture.saver->has_key("repo"));
}

struct LoadCase {
    const char* name;
    bool flyed_just_now;
    std::int64_t expected_count;
};

TEST_F(RepositoryTest, LoadReadsTheStoredRepositoryUnlessJustAscended) {
    // With the flag set, the page must ignore the four stored items and start empty.
    const std::vector<LoadCase> cases{{"ordinary load", false, 4}, {"right after an ascension", true, 0}};
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Size 60 differs from the page's usual 50, so the number of cells later tells which
        // inventory the page took over.
        auto stored = make_inventory(4, "存放", 60);
        fixture.saver->set_data("repo", stored);
        fixture.saver->set_data("flyed_just_now", c.flyed_just_now);
        auto* fresh = fixture.instance<game::Repository>("Scene/UI/Repository");
        fresh->hide();
        fixture.bus->load_save.emit();
        EXPECT_EQ(fresh->get_repo()->count(), c.expected_count);
        // Compares pointers: an ordinary load takes the stored inventory itself, not a copy with
        // equal content.
        EXPECT_EQ(fresh->get_repo() == stored, !c.flyed_just_now);
        // The first look writes what the page holds, after an ascension its empty record over the old one.
        fresh->show();
        EXPECT_EQ(fixture.saver->get_data("repo").as<game::Inventory>(), fresh->get_repo());
        const std::size_t repo_cells = c.flyed_just_now ? 50u : 60u;
        std::size_t count = 0;
        for (engine::Node* child : fresh->get_node("%RepoItems")->get_children())
            count += dynamic_cast<game::ItemCell*>(child) != nullptr;
        EXPECT_EQ(count, repo_cells);
        // Gone before the next round, so this page cannot answer that round's load signal or write
        // over its data.
        fresh->queue_free();
        fixture.frames();
    }
}

TEST_F(RepositoryTest, APickedUpDropShowsInTheOpenPage) {
    page->show();
    // The keeper puts the drop behind the three items, so it lands in cell 3, and the open page
    // must follow without being shown again.
    auto drop = make_item("掉落");
    fixture.bus->add_item.emit(drop);
    EXPECT_EQ(cells("%InventoryItems")[3]->get_item(), drop);
}

// The whole way through the interface: a repository cell, the tooltip's "移动", the page's move.
TEST_F(RepositoryTest, PressingAStoredItemOffersMoveAndTheButtonMovesItBack) {
    auto* tooltip = fixture.instance<game::ItemToolTip>("Scene/UI/ItemToolTip");
    page->show();
    auto item = bag_item(1);
    page->move_item(item);
    ASSERT_TRUE(fixture.click(*cells("%RepoItems")[0]->get_node_as<engine::Control>("%Button")));
    ASSERT_TRUE(tooltip->is_visible());
    auto* use = tooltip->get_node_as<engine::Button>("%UseBtn");
    EXPECT_EQ(use->get_text(), "移动");
    ASSERT_TRUE(fixture.click(*use));
    EXPECT_FALSE(tooltip->is_visible());
    EXPECT_EQ(page->get_repo()->count(), 0);
    // Taking index 1 out left two items, so the returned one is appended at index 2, not put back
    // in its old place.
    EXPECT_EQ(bag_item(2), item);
}

}  // namespace
