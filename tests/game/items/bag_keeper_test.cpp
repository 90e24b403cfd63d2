// The bag and the equipment slots as the inventory page's model: the bag's signal handlers, its save and load
// (also right after an ascension), automatic recycling, and the slots' side of equipping and swapping against
// a small stand-in for the hero's equipment handling.
#include "game/items/bag_keeper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/drops/drops_fixture.h"
#include "game/items/equipment_slots.h"
#include "game/resources/character_data.h"

namespace drops_test {
namespace {

using game::BagKeeper;
using game::EquipmentSlots;
using Q = game::Const::EQUIPMENT_QUALITY;
using T = game::Const::EQUIPMENT_TYPE;

// The hero's side of equipping, reduced to what the slots rely on: the worn record, the order of the signals
// and the full-bag refusal of an unequip. `unequipped` lists the items whose buffs came off.
class HeroStandIn : public engine::Object {
public:
    // The record is shared with master, so whoever reads master.player_data sees each change made
    // here. Both handlers keep references to the bus and the master, which therefore have to
    // outlive this object.
    HeroStandIn(game::EventBus& bus, game::Master& master) : data(std::make_shared<game::CharacterData>()) {
        master.player_data = data;
        // The order matters for a swap: the new item is recorded and leaves the bag before
        // equipment_up_ok is sent, so a full bag already has one free place when the old item
        // comes back.
        bus.equipment_up.connect(*this, [&bus, this](T type, game::InventoryItemPtr item) {
            data->set_quipment(type, item);
            bus.remove_item.emit(item);
            bus.equipment_up_ok.emit(type, item);
        });
        bus.equipment_down.connect(*this, [&bus, &master, this](T type, game::InventoryItemPtr item, bool add_item) {
            // Refuses before anything is changed: the record stays and no equipment_down_ok
            // follows. An item that is not going back to the bag needs no room, so it comes off
            // even when the bag is full.
            if (add_item && master.player_inventory->is_full()) {
                bus.new_tips.emit("背包已满");
                return;
            }
            // Clears the record only while it still names this item. If equipment_up has already
            // put a new item there, taking the old one off must not wipe the new entry.
            if (data->quipment(type) == item) data->set_quipment(type, nullptr);
            unequipped.push_back(item);
            bus.equipment_down_ok.emit(type, item, add_item);
        });
    }

    game::CharacterDataPtr data;
    std::vector<game::InventoryItemPtr> unequipped;
};

class BagKeeperTest : public DropsTest {
protected:
    BagKeeperTest() {
        // The world owns the node; the fixture keeps only a plain pointer, which is valid as long
        // as that world is.
        bag = w.world->add_child(std::make_unique<BagKeeper>());
        bag->changed.connect(listener, [this] { ++changed; });
    }

    // Asks the keeper each time instead of keeping a copy, because loading can put another
    // inventory in place.
    const game::InventoryPtr& inventory() const { return bag->get_inventory(); }
    // Adds straight to the inventory without the add_item signal, so the keeper's handler for that
    // signal does not run and the bus log gets no add_item entry.
    void fill(int count, Q quality = Q::BLUE, std::int64_t price = 0) {
        for (int i = 0; i < count; ++i) inventory()->add_item(make_item("物品" + std::to_string(i), quality, price));
    }
    // Compares pointers, so another item with the same name does not count.
    bool holds(const game::InventoryItemPtr& item) const {
        const auto list = inventory()->item_list();
        return std::find(list.begin(), list.end(), item) != list.end();
    }

    BagKeeper* bag = nullptr;
    engine::Object listener;
    int changed = 0;
};

TEST_F(BagKeeperTest, OwnsAnEmptyBagOf50ThatMasterRefersTo) {
    ASSERT_NE(inventory(), nullptr);
    EXPECT_EQ(w.master->player_inventory, inventory());
    EXPECT_EQ(inventory()->size, 50);
    EXPECT_EQ(inventory()->count(), 0);
}

TEST_F(BagKeeperTest, AddedItemsGoIntoTheBagWhichIsStoredAndRedrawn) {
    const struct {
        Q quality;
        int already;  // items in the bag before
        bool kept;
        int gold_signals;
    } cases[] = {
        {Q::NORMAL, 0, true, 0},
        {Q::GOLD, 0, true, 1},
        {Q::GOLD, 50, false, 1},  // a full bag refuses it; finding it still counts
        {Q::BLUE, 50, false, 0},
    };
    for (const auto& c : cases) {
        inventory()->remove_all_item();
        fill(c.already);
        // Clearing the log and the counter after filling leaves only what the one signal below
        // causes.
        w.log->events.clear();
        changed = 0;
        auto item = make_item("斩龙剑", c.quality);
        w.bus->add_item.emit(item);
        EXPECT_EQ(holds(item), c.kept) << c.already;
        EXPECT_EQ(w.log->count("gold"), c.gold_signals) << c.already;
        // Also holds for the two refused items: the page is told once and the bag is stored,
        // whether or not anything went in.
        EXPECT_EQ(changed, 1);
        ASSERT_TRUE(w.saver->has_key("inventory"));
        // Compares pointers: the saver holds the very bag in use and not a copy.
        EXPECT_EQ(w.saver->get_data("inventory").as<game::Inventory>(), inventory());
    }
}

TEST_F(BagKeeperTest, RemovedItemsLeaveTheBag) {
    auto keep = make_item("留");
    auto gone = make_item("走");
    inventory()->add_item(keep);
    inventory()->add_item(gone);
    w.bus->remove_item.emit(gone);
    EXPECT_TRUE(holds(keep));
    EXPECT_FALSE(holds(gone));
    EXPECT_EQ(w.saver->get_data("inventory").as<game::Inventory>(), inventory());
}

TEST_F(BagKeeperTest, AnUnequippedItemReturnsToTheBagOnlyWhenAsked) {
    // The flag decides only whether the item returns. The tooltip closes and the page is redrawn
    // once in both cases.
    for (bool add_item : {true, false}) {
        inventory()->remove_all_item();
        w.log->events.clear();
        changed = 0;
        auto item = make_item("头盔");
        w.bus->equipment_down_ok.emit(T::头盔, item, add_item);
        EXPECT_EQ(holds(item), add_item);
        EXPECT_EQ(w.log->count("tooltip_closed"), 1);
        EXPECT_EQ(changed, 1);
    }
}

TEST_F(BagKeeperTest, SettingChangesAreStoredWithTheBagsOwnList) {
    bag->set_auto_recycle_is_active(true);
    bag->add_auto_recycle_target(Q::NORMAL);
    bag->add_auto_recycle_target(Q::GOLD);
    bag->remove_auto_recycle_target(Q::NORMAL);
    const engine::MapPtr stored = w.saver->get_data("inventory_auto_recycle_setting").as_map();
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(stored->find("active")->to_bool());
    const engine::ListPtr targets = stored->find("targets")->as_list();
    // The stored map refers to the same list the keeper edits. After adding NORMAL and GOLD and
    // removing NORMAL, one entry is left, GOLD.
    EXPECT_EQ(targets, bag->get_auto_recycle_targets());
    ASSERT_EQ(targets->items.size(), 1u);
    EXPECT_EQ(targets->items[0].to_int(), static_cast<int>(Q::GOLD));
}

TEST_F(BagKeeperTest, SaveAndLoadRoundTripTheBagAndTheSetting) {
    fill(3, Q::DEEP_YELLOW, 12);
    // The fourth item goes through the bus, whose handler stores the whole bag, so the three items
    // put in directly are stored with it. It is the last one added and is expected at index 3
    // after loading.
    w.bus->add_item.emit(make_item("镇岳腰带", Q::GOLD, 40));
    bag->set_auto_recycle_is_active(true);
    bag->add_auto_recycle_target(Q::BLUE);
    ASSERT_TRUE(w.saver->save("slot1"));

    // Cleared before the restart because the helpers inventory() and holds() go through this
    // pointer; from here on the test uses the new keeper instead.
    bag = nullptr;
    restart();
    ASSERT_EQ(w.saver->load_save("slot1"), game::LoadResult::OK);
    // The keeper has to exist before load_save is sent. The saver's load_save call only reads the
    // slot, and the signal is what makes the keeper take its data from it.
    auto* loaded = w.world->add_child(std::make_unique<BagKeeper>());
    w.bus->load_save.emit();

    const auto items = loaded->get_inventory()->item_list();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[3]->name, "镇岳腰带");
    EXPECT_EQ(items[3]->quality, Q::GOLD);
    EXPECT_EQ(items[3]->price, 40);
    // Master has to follow to the loaded bag; otherwise the rest of the game would go on using the
    // one made at construction.
    EXPECT_EQ(w.master->player_inventory, loaded->get_inventory());
    EXPECT_TRUE(loaded->get_auto_recycle_is_active());
    ASSERT_EQ(loaded->get_auto_recycle_targets()->items.size(), 1u);
    EXPECT_EQ(loaded->get_auto_recycle_targets()->items[0].to_int(), static_cast<int>(Q::BLUE));
}

// full_changed reports transitions and not states. 49 items tell nothing, the 50th tells true, a
// refused 51st tells nothing, and going back to 49 tells false.
TEST_F(BagKeeperTest, TellsWhenTheBagBecomesFullAndWhenItHasRoomAgainWhateverChangedIt) {
    std::vector<bool> told;
    bag->full_changed.connect(listener, [&told](bool full) { told.push_back(full); });
    fill(49);  // straight into the bag, as equipment rewards do
    EXPECT_TRUE(told.empty());
    w.bus->add_item.emit(make_item("第五十件"));  // a picked-up drop
    EXPECT_EQ(told, std::vector<bool>{true});
    EXPECT_TRUE(bag->is_full());
    w.bus->add_item.emit(make_item("丢失的"));  // refused: still full, nothing new to tell
    EXPECT_EQ(told, std::vector<bool>{true});
    w.bus->remove_item.emit(inventory()->item_list().front());
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    // Brings the bag back to 50 so that the saved slot holds a full one.
    fill(1);
    ASSERT_TRUE(w.saver->save("slot1"));

    // A slot loaded with a full bag is told as well.
    bag = nullptr;
    restart();
    ASSERT_EQ(w.saver->load_save("slot1"), game::LoadResult::OK);
    auto* loaded = w.world->add_child(std::make_unique<BagKeeper>());
    std::vector<bool> told_after_load;
    // Connected before load_save is sent, since the signal under test is emitted while the slot is
    // being loaded.
    loaded->full_changed.connect(listener, [&told_after_load](bool full) { told_after_load.push_back(full); });
    w.bus->load_save.emit();
    EXPECT_EQ(told_after_load, std::vector<bool>{true});
}

// The stored bag holds an item on purpose: if it were loaded, the count would be 1 and the pointer
// would differ from the fresh one. Master's reference is emptied first, so the test also shows
// that the handler sets it again even though it loads nothing.
TEST_F(BagKeeperTest, RightAfterAnAscensionTheStoredBagIsNotLoaded) {
    w.saver->set_data("inventory", std::make_shared<game::Inventory>());
    w.saver->get_data("inventory").as<game::Inventory>()->add_item(make_item("旧物"));
    w.saver->set_data("inventory_auto_recycle_setting", engine::make_map());
    w.saver->set_data("flyed_just_now", true);
    // A copy of the shared pointer keeps this inventory alive, so comparing with it later stays
    // meaningful even if the keeper had replaced it.
    auto fresh = inventory();
    w.master->player_inventory.reset();  // the game state's own ascension reset
    changed = 0;
    w.bus->load_save.emit();
    EXPECT_EQ(inventory(), fresh);
    EXPECT_EQ(inventory()->count(), 0);
    EXPECT_EQ(w.master->player_inventory, fresh);
    EXPECT_EQ(changed, 1);
}

TEST_F(BagKeeperTest, MissingKeysLeaveTheFreshBagAndTheDefaultSetting) {
    auto fresh = inventory();
    w.bus->load_save.emit();
    EXPECT_EQ(inventory(), fresh);
    EXPECT_FALSE(bag->get_auto_recycle_is_active());
    EXPECT_TRUE(bag->get_auto_recycle_targets()->items.empty());
}

// The limit is 40 items: 10 blue and 30 normal ones reach it, 10 and 29 do not. Blue items pay 7
// each and normal ones 0, so ten blue items give 70 coins. In the case with both qualities chosen,
// taking the 30 normal ones first leaves 10 items, yet the blue ones go too, so the limit applies
// to the whole run and not to each quality.
TEST_F(BagKeeperTest, AutoRecyclingPaysAndRemovesChosenQualitiesOnlyWhenNearlyFull) {
    const struct {
        const char* what;
        bool active;
        int blue, normal;  // items of each in the bag
        std::vector<Q> targets;
        std::size_t removed;
        std::int64_t coins;  // gained
    } cases[] = {
        {"40 items, blue chosen", true, 10, 30, {Q::BLUE}, 10, 10 * 7},
        {"39 items: not yet", true, 10, 29, {Q::BLUE}, 0, 0},
        {"switched off", false, 10, 30, {Q::BLUE}, 0, 0},
        {"45 items, none matches", true, 0, 45, {Q::GOLD}, 0, 0},
        {"both chosen, normal first", true, 10, 30, {Q::NORMAL, Q::BLUE}, 40, 10 * 7},
        {"chosen twice pays once", true, 10, 30, {Q::BLUE, Q::BLUE}, 10, 10 * 7},
    };
    for (const auto& c : cases) {
        inventory()->remove_all_item();
        // Targets stay on the keeper between cases, so the list is emptied in place before the
        // next ones are added.
        bag->get_auto_recycle_targets()->items.clear();
        for (Q q : c.targets) bag->add_auto_recycle_target(q);
        bag->set_auto_recycle_is_active(c.active);
        for (int i = 0; i < c.normal; ++i) inventory()->add_item(make_item("普", Q::NORMAL, 0));
        for (int i = 0; i < c.blue; ++i) inventory()->add_item(make_item("蓝", Q::BLUE, 7));
        // Coins add up over the cases, so only the difference counts.
        const std::int64_t coins = w.master->coins();
        w.log->events.clear();
        EXPECT_EQ(bag->auto_recycle(), c.removed) << c.what;
        EXPECT_EQ(w.master->coins() - coins, c.coins) << c.what;
        EXPECT_EQ(inventory()->count(), c.blue + c.normal - static_cast<int>(c.removed)) << c.what;
        // One redraw for the whole run, however many items went, and none if nothing was removed.
        EXPECT_EQ(w.log->count("update_inventory"), c.removed ? 1 : 0) << c.what;
        // Where nothing was removed, items of a chosen quality may rightly still be there, as in
        // the case with 39 items, so the check below would not apply.
        if (!c.removed) continue;
        for (const auto& item : inventory()->item_list())
            EXPECT_EQ(std::count(c.targets.begin(), c.targets.end(), item->quality), 0) << c.what;
    }
}

class EquipmentSlotsTest : public BagKeeperTest {
protected:
    // The hero is a member and is built before the body adds the slots, so its handlers are
    // connected to the bus before those of the slots.
    EquipmentSlotsTest() : hero(*w.bus, *w.master) { slots = w.world->add_child(std::make_unique<EquipmentSlots>()); }

    HeroStandIn hero;
    EquipmentSlots* slots = nullptr;
};

TEST_F(EquipmentSlotsTest, EquippingIntoAnEmptySlotShowsTheItemAndTakesItFromTheBag) {
    auto helm = make_item("寻宝头盔");
    inventory()->add_item(helm);
    w.bus->equipment_up.emit(T::头盔, helm);
    EXPECT_EQ(slots->get_item(T::头盔), helm);
    EXPECT_FALSE(holds(helm));
    EXPECT_EQ(w.log->count("add_item:寻宝头盔"), 0);
    EXPECT_TRUE(hero.unequipped.empty());
    EXPECT_EQ(w.log->events.back(), "update_inventory");
    EXPECT_EQ(w.log->count("tooltip_closed"), 1);
}

// The tightest case: the bag holds 49 fillers and the new ring, 50 in all. The new ring leaves,
// which makes 49, and the old ring takes the free place, which makes 50 again. Were the old ring
// to come back first, the full bag would refuse it and it would be lost.
TEST_F(EquipmentSlotsTest, ASwapInAFullBagPutsTheOldItemWhereTheNewOneWas) {
    auto old_ring = make_item("旧戒指", Q::BLUE, 0, T::戒指);
    inventory()->add_item(old_ring);
    w.bus->equipment_up.emit(T::戒指, old_ring);
    fill(49);
    auto new_ring = make_item("新戒指", Q::GOLD, 0, T::戒指);
    inventory()->add_item(new_ring);
    ASSERT_TRUE(inventory()->is_full());
    // Drops the signals of the first equipping, so the whole log can be compared with the swap's
    // own.
    w.log->events.clear();

    w.bus->equipment_up.emit(T::戒指, new_ring);

    const std::vector<std::string> expected = {"remove_item:新戒指", "add_item:旧戒指", "tooltip_closed",
                                               "tooltip_closed", "update_inventory"};
    EXPECT_EQ(w.log->events, expected);
    EXPECT_EQ(inventory()->count(), 50);
    EXPECT_TRUE(holds(old_ring));
    EXPECT_FALSE(holds(new_ring));
    EXPECT_EQ(slots->get_item(T::戒指), new_ring);
    EXPECT_EQ(hero.data->quipment(T::戒指), new_ring);
    // Exactly one item came off. A swap that also unequipped the new ring, or the old one twice,
    // would give a different count.
    ASSERT_EQ(hero.unequipped.size(), 1u);
    EXPECT_EQ(hero.unequipped[0], old_ring);
    EXPECT_EQ(slots->get_item(T::头盔), nullptr);
}

TEST_F(EquipmentSlotsTest, UnequippingEmptiesTheSlotAndReturnsTheItem) {
    auto boots = make_item("追风靴子", Q::BLUE, 0, T::靴子);
    inventory()->add_item(boots);
    w.bus->equipment_up.emit(T::靴子, boots);
    w.bus->equipment_down.emit(T::靴子, boots, true);
    EXPECT_EQ(slots->get_item(T::靴子), nullptr);
    EXPECT_TRUE(holds(boots));
    EXPECT_EQ(hero.data->quipment(T::靴子), nullptr);
}

TEST_F(EquipmentSlotsTest, LoadingShowsTheWornItemsUnlessJustAscended) {
    auto belt = make_item("固本腰带", Q::BLUE, 0, T::皮带);
    auto bow = make_item("破军弓", Q::GOLD, 0, T::远程武器);
    // The ascended case comes first, while the slots are still empty, so null there means that
    // loading put nothing in. The record is filled in both rounds, which leaves the flag as the
    // only difference.
    for (bool flyed : {true, false}) {
        hero.data->set_quipment(T::皮带, belt);
        hero.data->set_quipment(T::远程武器, bow);
        w.saver->set_data("flyed_just_now", flyed);
        w.bus->load_save.emit();
        EXPECT_EQ(slots->get_item(T::皮带), flyed ? nullptr : belt);
        EXPECT_EQ(slots->get_item(T::远程武器), flyed ? nullptr : bow);
        EXPECT_EQ(slots->get_item(T::武器), nullptr);
    }
}

}  // namespace
}  // namespace drops_test
