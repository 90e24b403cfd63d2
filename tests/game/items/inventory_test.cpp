// Inventory: the capacity guard, identity-based removal and the save_inventory announcements; the item
// records surviving a save of the bag with their affixes and buffs.
#include "game/items/inventory.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/record_types.h"
#include "engine/core/services.h"
#include "engine/save/variant_json.h"
#include "game/global/event_bus.h"
#include "game/items/inventory_item.h"
#include "game/items/item_types.h"
#include "game/tessel/tessel_types.h"

using game::Inventory;
using game::InventoryItem;
using game::InventoryItemPtr;

namespace {

// Each call builds a new instance, so two items with the same name are still different entries to
// the identity-based removal.
InventoryItemPtr item(const std::string& name = "头盔") {
    auto i = std::make_shared<InventoryItem>();
    i->name = name;
    return i;
}

// A registry with an event bus, counting save_inventory.
class InventoryTest : public ::testing::Test {
protected:
    // The counter is connected while the fixture is built, so it is in place before a test body
    // creates its first Inventory.
    InventoryTest() {
        auto& bus = services.emplace<game::EventBus>();
        bus.save_inventory.connect(bus, [this] { ++saves; });
    }

    // Fifty adds reach the default capacity. They announce saves themselves, so the counter goes
    // back to zero and a test counts only what it does afterwards.
    std::shared_ptr<Inventory> full_inventory() {
        auto inv = std::make_shared<Inventory>();
        for (int i = 0; i < 50; ++i) inv->add_item(item());
        saves = 0;
        return inv;
    }

    engine::Services services;
    int saves = 0;
};

}  // namespace

TEST_F(InventoryTest, FullInventoryIgnoresAnAddSilentlyUntilAnItemLeaves) {
    auto inventory = full_inventory();
    Inventory& inv = *inventory;
    EXPECT_EQ(inv.size, 50);
    ASSERT_EQ(inv.count(), 50);
    EXPECT_TRUE(inv.is_full());

    // The refused add leaves no trace: the count stays at 50 and nothing is announced, so a caller
    // can't learn of the refusal from the event.
    auto extra = item("多余");
    inv.add_item(extra);
    EXPECT_EQ(inv.count(), 50);
    EXPECT_EQ(saves, 0);

    // Taking out one entry frees one place and announces once. The same extra item is then
    // accepted and announces again, which brings the count back to 50 and the saves to 2.
    inv.remove_item(inv.item_list()[10]);
    EXPECT_EQ(saves, 1);
    inv.add_item(extra);
    EXPECT_EQ(inv.count(), 50);
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(inv.item_list().back(), extra);  // appended at the end
}

TEST_F(InventoryTest, CapacityIsTheSizeField) {
    auto inventory = std::make_shared<Inventory>();
    Inventory& inv = *inventory;
    // With the capacity lowered to 2, the first two of four adds are stored and announced. The
    // other two are dropped, so the saves stop at 2 and not at 4.
    inv.size = 2;
    for (int i = 0; i < 4; ++i) inv.add_item(item());
    EXPECT_EQ(inv.count(), 2);
    EXPECT_EQ(saves, 2);
}

TEST_F(InventoryTest, RemoveTakesTheVeryInstanceNotAnEqualOne) {
    auto inventory = std::make_shared<Inventory>();
    Inventory& inv = *inventory;
    auto first = item("同名");
    auto second = item("同名");  // equal fields, another entry
    auto third = item("别的");
    inv.add_item(first);
    inv.add_item(second);
    inv.add_item(third);
    inv.add_item(second);  // the same instance twice: only the first entry goes per call

    // The list is first, second, third, second. The call drops index 1 and leaves the later entry
    // for the same instance at the end.
    inv.remove_item(second);
    // The vectors compare shared pointers, so this checks which instances are left and in what
    // order; equal names would not be enough.
    EXPECT_EQ(inv.item_list(), (std::vector<InventoryItemPtr>{first, third, second}));
    inv.remove_item(first);
    EXPECT_EQ(inv.item_list(), (std::vector<InventoryItemPtr>{third, second}));
}

TEST_F(InventoryTest, RemovingAStrangerStillAnnouncesAndRemoveAllDoesNot) {
    auto inventory = std::make_shared<Inventory>();
    Inventory& inv = *inventory;
    inv.add_item(item());
    inv.add_item(item());
    // The two adds have announced as well, so they are taken out of the count here.
    saves = 0;
    // Neither an unknown item nor null matches an entry, yet each call announces, which gives 2
    // saves with the count unchanged.
    inv.remove_item(item());
    inv.remove_item(nullptr);
    EXPECT_EQ(inv.count(), 2);
    EXPECT_EQ(saves, 2);

    // Clearing the bag empties it without an announcement, so the saves stay at 2.
    inv.remove_all_item();
    EXPECT_EQ(inv.count(), 0);
    EXPECT_EQ(saves, 2);
}

TEST_F(InventoryTest, ANullItemIsNotAdded) {
    auto inventory = std::make_shared<Inventory>();
    Inventory& inv = *inventory;
    inv.add_item(nullptr);
    EXPECT_EQ(inv.count(), 0);
    EXPECT_EQ(saves, 0);
}

TEST(InventoryRecords, ABagComesBackFromItsSavedFormWithAffixesAndBuffs) {
    engine::set_log_quiet(true);
    // One registry serves both writing and reading. It gets the tessel types as well as the item
    // types, because an affix carries a buff with compute values inside the item.
    engine::RecordTypes types;
    game::register_tessel_types(types);
    game::register_item_record_types(types);

    auto affix = std::make_shared<game::AffixItem>();
    affix->name = "锋利";
    affix->desc = "伤害 +3.00";
    affix->target_buff_id = 10001;
    affix->offset = 0.3;
    auto value = std::make_shared<game::TesselComputeData>();
    value->target_property = "damage";
    value->value = 0.3;
    affix->buff->add_compute_value(value);
    auto sword = item("锋利剑");
    sword->type = game::Const::EQUIPMENT_TYPE::武器;
    sword->weapon_type = game::Const::WEAPONS_TYPE::Sword;
    sword->quality = game::Const::EQUIPMENT_QUALITY::YELLOW;
    sword->price = 90;
    sword->forge_count = 2;
    sword->main_buffs = affix;
    // The prefix list gets its own copy, while main_buffs keeps the original affix.
    InventoryItem::add_affix(sword->pre_affixs, affix->copy());
    auto bag = std::make_shared<Inventory>();
    // 60 differs from the default of 50, so a size lost in the saved form would show.
    bag->size = 60;
    // Filling the stored list directly goes round add_item, so neither the capacity check nor the
    // announcement takes part.
    bag->items->items.emplace_back(sword);
    bag->items->items.emplace_back(item());

    std::string error;
    const auto json = engine::to_json(bag, types, &error);
    ASSERT_TRUE(error.empty()) << error;
    const auto back = engine::from_json(json, types, &error).as<Inventory>();
    engine::set_log_quiet(false);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->size, 60);
    const auto items = back->item_list();
    ASSERT_EQ(items.size(), 2u);
    const auto& s = *items[0];
    EXPECT_EQ(s.name, "锋利剑");
    EXPECT_EQ(s.type, game::Const::EQUIPMENT_TYPE::武器);
    EXPECT_EQ(s.weapon_type, game::Const::WEAPONS_TYPE::Sword);
    EXPECT_EQ(s.quality, game::Const::EQUIPMENT_QUALITY::YELLOW);
    EXPECT_EQ(s.price, 90);
    EXPECT_EQ(s.forge_count, 2);
    ASSERT_TRUE(s.main_buffs);
    EXPECT_EQ(s.main_buffs->target_buff_id, 10001);
    EXPECT_DOUBLE_EQ(s.main_buffs->buff->first_compute_value()->value, 0.3);
    ASSERT_EQ(s.pre_affix_list().size(), 1u);
    EXPECT_EQ(s.pre_affix_list()[0]->desc, "伤害 +3.00");
    EXPECT_TRUE(s.buf_affix_list().empty());
    // The second item was saved with its defaults: the placeholder icon survives, and an unset
    // main affix comes back as null and not as an empty record.
    EXPECT_EQ(items[1]->texture_path, "icon.svg");
    EXPECT_FALSE(items[1]->main_buffs);
}

TEST(InventoryRecords, ADeepCopyOfAnItemSharesNothing) {
    auto original = item("原件");
    original->main_buffs = std::make_shared<game::AffixItem>();
    InventoryItem::add_affix(original->buf_affix, std::make_shared<game::AffixItem>());
    auto copy = original->copy();
    // The copy is changed in its main affix, inside a listed affix and in the list itself. A
    // shared pointer or a shared list at any of these places would alter the original, whose list
    // must still hold one entry.
    copy->main_buffs->offset = 5;
    copy->buf_affix_list()[0]->name = "改";
    InventoryItem::add_affix(copy->buf_affix, std::make_shared<game::AffixItem>());
    EXPECT_EQ(original->main_buffs->offset, 0);
    EXPECT_EQ(original->buf_affix_list()[0]->name, "");
    EXPECT_EQ(original->buf_affix_list().size(), 1u);
}
