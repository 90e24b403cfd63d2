/*
 * Drives the forge page through clicks and checks the whole round: choose an item, lock rows, pay,
 * then accept or cancel the result. Three objects matter: the bag's item, the room's working copy
 * of it, and the forged result that waits in the tooltip strip. Payment is taken when forging,
 * while the bag's item changes on accepting. The fixture collects tips, sounds and enhance events,
 * so a test can also prove that nothing happened.
 */
#include "game/forge/forge_room.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../ui/tooltip/tooltip_items.h"
#include "engine/assets/asset_index.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "game/forge/forge_affix.h"
#include "game/forge/forged_tooltips.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/ui/inventory/item_cell.h"
#include "game/ui/storage/select_item.h"
#include "support/game_fixture.h"

namespace {

using Q = game::Const::EQUIPMENT_QUALITY;
using tooltip_test::make_item;

engine::MapPtr moneys(std::int64_t white, std::int64_t blue, std::int64_t purple, std::int64_t yellow) {
    auto m = engine::make_map();
    m->set(std::string("white"), white);
    m->set(std::string("blue"), blue);
    m->set(std::string("purple"), purple);
    m->set(std::string("yellow"), yellow);
    return m;
}

// Balances come in the order white, blue, purple, yellow, the same as the arguments of moneys().
// Each find result is dereferenced unchecked, so the purse must hold all four keys.
std::vector<std::int64_t> balances(const game::Master& master) {
    std::vector<std::int64_t> out;
    for (const char* key : {"white", "blue", "purple", "yellow"}) out.push_back(master.moneys()->find(key)->to_int());
    return out;
}

class ForgeRoomTest : public ::testing::Test {
protected:
    // The bag holds a single BLUE item that was never forged, so its price is 10 each of blue,
    // purple and yellow. Two prefixes and three suffixes give the lists different lengths, which
    // shows up a mix-up between them. The signals are connected before the room is made, so no
    // event from the room is missed.
    ForgeRoomTest() {
        bag = std::make_shared<game::Inventory>();
        bag->size = 50;
        item =
            make_item("旧盔", Q::BLUE, game::Const::EQUIPMENT_TYPE::头盔, {"前一", "前二"}, {"后一", "后二", "后三"});
        bag->add_item(item);
        fixture.master->player_inventory = bag;
        fixture.master->moneys.set(moneys(100, 100, 100, 100));
        fixture.bus->new_tips.connect(*fixture.bus, [this](std::string tip) { tips.push_back(std::move(tip)); });
        fixture.bus->enhance_a_equipment.connect(*fixture.bus, [this] { ++enhanced; });
        room = fixture.instance<game::ForgeRoom>("Scene/UI/Forge");
    }

    // As the player does: the picker, the first cell, yes.
    void choose_first_item() {
        // A failed ASSERT leaves only this helper, not the calling test, so later checks in that
        // test still run.
        ASSERT_TRUE(fixture.click(*room->get_node_as<engine::Control>("%SelectItemBtn")));
        auto* picker = room->get_node_as<game::SelectItem>("%SelectItem");
        auto* cell = dynamic_cast<game::ItemCell*>(picker->get_node("%Items")->get_child(0));
        ASSERT_TRUE(cell);
        ASSERT_TRUE(fixture.click(*cell->get_node_as<engine::Control>("%Button")));
        ASSERT_TRUE(fixture.click(*picker->get_node_as<engine::Control>("%SYesBtn")));
    }
    // Returns the affix rows in child order and skips children of other types. The list is read at
    // the time of the call, so call it again after an action that may change the rows.
    std::vector<game::ForgeAffix*> rows(const char* list) {
        std::vector<game::ForgeAffix*> out;
        for (engine::Node* child : room->get_node(list)->get_children())
            if (auto* row = dynamic_cast<game::ForgeAffix*>(child)) out.push_back(row);
        return out;
    }
    // Needs a chosen item first; with no rows in the lists it clicks nothing and still passes.
    void lock_all() {
        for (const char* list : {"%PreAffixs", "%BufAffixs"})
            for (auto* row : rows(list)) ASSERT_TRUE(fixture.click(*row->get_node_as<engine::Control>("%LockBtn")));
    }
    void press(const char* button) { ASSERT_TRUE(fixture.click(*room->get_node_as<engine::Control>(button))); }
    game::ForgedTooltips& strip() { return *room->get_node_as<game::ForgedTooltips>("%Tooltips"); }
    std::string text(const char* path) { return room->get_node_as<engine::Label>(path)->get_text(); }
    // Looks up in two steps because each chip has its own %Label: first the chip, then the label
    // inside it.
    std::string chip(const char* path) {
        return room->get_node(path)->get_node_as<engine::Label>("%Label")->get_text();
    }

    test_support::GameFixture fixture;
    game::InventoryPtr bag;
    game::InventoryItemPtr item;
    game::ForgeRoom* room = nullptr;
    std::vector<std::string> tips;
    int enhanced = 0;
};

TEST_F(ForgeRoomTest, AChosenItemShowsItsRowsAndPriceAndWorksOnACopy) {
    EXPECT_EQ(text("%NameLabel"), "选择装备");
    EXPECT_FALSE(room->get_node_as<engine::Control>("%Costs")->is_visible());
    choose_first_item();
    // The room keeps the bag's own pointer here, while get_current_item is a different object.
    // This lets the page change its copy without touching the bag.
    EXPECT_EQ(room->get_ture_item(), item);
    ASSERT_TRUE(room->get_current_item());
    EXPECT_NE(room->get_current_item(), item);
    EXPECT_EQ(text("%NameLabel"), "旧盔");
    ASSERT_EQ(rows("%PreAffixs").size(), 2u);
    ASSERT_EQ(rows("%BufAffixs").size(), 3u);
    EXPECT_EQ(rows("%BufAffixs")[2]->get_node_as<engine::Label>("%DescLabel")->get_text(), "后三");
    EXPECT_EQ(chip("%Cost1"), "天堂之尘：10");
    EXPECT_EQ(chip("%Cost3"), "天使之泪：10");
    EXPECT_TRUE(room->get_node_as<engine::Control>("%Costs")->is_visible());
}

TEST_F(ForgeRoomTest, OneCurrencyShortOfThePriceRefusesAndExactlyThePricePays) {
    choose_first_item();
    // The purse is swapped after choosing, so the price is checked against the balance at the
    // moment of the press. White may be 0 because a BLUE item is not charged any; yellow is 9
    // against 10, and that alone blocks the forge without taking the other two.
    fixture.master->moneys.set(moneys(0, 10, 10, 9));
    press("%ForgeBtn");
    EXPECT_EQ(tips, std::vector<std::string>{"货币不足"});
    EXPECT_EQ(balances(*fixture.master), (std::vector<std::int64_t>{0, 10, 10, 9}));
    EXPECT_FALSE(room->get_forged_item());
    EXPECT_FALSE(strip().is_visible());
    EXPECT_EQ(enhanced, 0);

    // A balance equal to the price is enough, and each charged currency ends at exactly 0.
    fixture.master->moneys.set(moneys(0, 10, 10, 10));
    press("%ForgeBtn");
    EXPECT_EQ(balances(*fixture.master), (std::vector<std::int64_t>{0, 0, 0, 0}));
    EXPECT_TRUE(room->get_forged_item());
    EXPECT_TRUE(strip().is_visible());
    EXPECT_EQ(enhanced, 1);
    ASSERT_FALSE(fixture.played.empty());
    EXPECT_EQ(fixture.played.back().file,
              fixture.services.get<engine::AssetIndex>().resolve(game::Master::sound("Forge")).string());
    EXPECT_EQ(fixture.played.back().bus, "UIBus");
}

TEST_F(ForgeRoomTest, EverythingLockedChangesOnlyTheForgeCountAndAcceptingRaisesThePrice) {
    choose_first_item();
    // With each row locked there is nothing left to chance, so the result can be compared line by
    // line without a fixed seed.
    lock_all();
    press("%ForgeBtn");
    const game::InventoryItemPtr forged = room->get_forged_item();
    ASSERT_TRUE(forged);
    EXPECT_EQ(forged->forge_count, 1);
    EXPECT_EQ(forged->name, "旧盔");
    ASSERT_EQ(forged->pre_affix_list().size(), 2u);
    ASSERT_EQ(forged->buf_affix_list().size(), 3u);
    for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(forged->pre_affix_list()[i]->desc, item->pre_affix_list()[i]->desc);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(forged->buf_affix_list()[i]->desc, item->buf_affix_list()[i]->desc);
    EXPECT_EQ(item->forge_count, 0) << "the bag item changes only on accepting";

    // Accepting writes the result into the bag's item and clears the pending one. The room goes on
    // with the item at forge count 1, so the next price is 10 + 1 = 11.
    ASSERT_TRUE(fixture.click(*strip().get_node_as<engine::Control>("%AYesBtn")));
    EXPECT_FALSE(strip().is_visible());
    EXPECT_EQ(item->forge_count, 1);
    EXPECT_FALSE(room->get_forged_item());
    EXPECT_EQ(room->get_current_item()->forge_count, 1);
    EXPECT_EQ(room->get_cost().at("blue"), 11);
    EXPECT_EQ(room->get_cost().at("yellow"), 11);
    EXPECT_EQ(room->get_cost().at("white"), 0);
    // The payment was taken once, at the old price: 100 - 10 = 90. Accepting costs nothing more.
    EXPECT_EQ(balances(*fixture.master), (std::vector<std::int64_t>{100, 90, 90, 90}));
}

TEST_F(ForgeRoomTest, CancellingKeepsItemAndPriceSpendsThePaymentAndTheNewNameStays) {
    choose_first_item();
    room->get_node_as<engine::LineEdit>("%RenameEdit")->set_text("新盔");
    press("%ForgeBtn");
    EXPECT_EQ(room->get_forged_item()->name, "新盔");
    ASSERT_TRUE(fixture.click(*strip().get_node_as<engine::Control>("%ACancelBtn")));
    EXPECT_FALSE(strip().is_visible());
    // The new name lives only in the forged result until it is accepted, so cancelling leaves the
    // bag's item as it was.
    EXPECT_EQ(item->name, "旧盔");
    EXPECT_EQ(item->forge_count, 0);
    EXPECT_EQ(room->get_cost().at("blue"), 10);
    EXPECT_EQ(balances(*fixture.master), (std::vector<std::int64_t>{100, 90, 90, 90}));

    // The second forge starts again from the unchanged item: its count is 1 and not 2, and the
    // price is still 10, so 90 falls to 80. The name is still taken from the edit box, which
    // cancelling does not reset.
    press("%ForgeBtn");
    EXPECT_EQ(room->get_forged_item()->name, "新盔");
    EXPECT_EQ(room->get_forged_item()->forge_count, 1);
    EXPECT_EQ(balances(*fixture.master), (std::vector<std::int64_t>{100, 80, 80, 80}));
}

TEST_F(ForgeRoomTest, TheResultMarksItsNewLinesAndTheRowsShowWhatTheirAffixBecame) {
    choose_first_item();
    // The first prefix stays; the rest are rerolled or dropped.
    ASSERT_TRUE(fixture.click(*rows("%PreAffixs")[0]->get_node_as<engine::Control>("%LockBtn")));
    // The four open rows may each be dropped or rerolled, so the checks below are written to hold
    // for any outcome of the draw.
    press("%ForgeBtn");
    const auto forged = room->get_forged_item();
    ASSERT_TRUE(forged);
    const auto pre = rows("%PreAffixs");
    EXPECT_TRUE(pre[0]->is_locked());
    // Pointers are compared: a locked row passes on the very affix of the working copy, not an
    // equal one.
    EXPECT_EQ(pre[0]->get_forged_affix(), room->get_current_item()->pre_affix_list()[0]);
    // Counts the rows that still have an affix. Dropped rows stay on the page and read 无, but the
    // forged item leaves them out, so its two lists together must have exactly this many entries.
    std::size_t kept = 0;
    for (const char* list : {"%PreAffixs", "%BufAffixs"})
        for (auto* row : rows(list)) {
            const std::string shown = row->get_node_as<engine::Label>("%DescLabel")->get_text();
            EXPECT_EQ(shown, row->get_forged_affix() ? row->get_forged_affix()->desc : "无");
            kept += row->get_forged_affix() != nullptr;
        }
    EXPECT_EQ(forged->pre_affix_list().size() + forged->buf_affix_list().size(), kept);

    auto* lines = strip().get_node("%ForgedTooltip")->get_node_as<engine::Control>("%PreAffixeLabels");
    // At least one line is certain because the first prefix was locked; the second may have been
    // dropped.
    ASSERT_GE(lines->get_child_count(), 1u);
    EXPECT_EQ(dynamic_cast<engine::Label*>(lines->get_child(0))->get_text(), "前一") << "a kept line is not new";
    // rfind with position 0 can only match at the start, so a result of 0 means the line begins
    // with the mark. The loop body does not run when the second prefix was dropped.
    for (std::size_t i = 1; i < lines->get_child_count(); ++i)
        EXPECT_EQ(
            dynamic_cast<engine::Label*>(lines->get_child(i))->get_text().rfind(game::ForgedTooltips::NEW_MARK, 0), 0u);
}

TEST_F(ForgeRoomTest, NothingHappensWithoutAnItemOrAResultAndLeavingThePageForgetsTheItem) {
    press("%ForgeBtn");
    // accept_forged is called directly, since no result is on show whose button could be clicked.
    room->accept_forged();
    EXPECT_EQ(balances(*fixture.master), (std::vector<std::int64_t>{100, 100, 100, 100}));
    EXPECT_EQ(enhanced, 0);
    // Pressing forge without an item ends before the price check, so not even the tip about
    // missing currency appears.
    EXPECT_TRUE(tips.empty());

    choose_first_item();
    // An item is chosen now but nothing was forged, so accepting must leave its count at 0.
    room->accept_forged();
    EXPECT_EQ(item->forge_count, 0);
    // The state is read only after the page is shown again: both item pointers are gone, the rows
    // are empty and the label is back at its prompt.
    room->hide();
    room->show();
    EXPECT_FALSE(room->get_current_item());
    EXPECT_FALSE(room->get_ture_item());
    EXPECT_EQ(text("%NameLabel"), "选择装备");
    EXPECT_TRUE(rows("%PreAffixs").empty());
}

}  // namespace
