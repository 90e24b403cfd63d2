/*
 * Checks the store's tabs and the shard shop: how the goods table is split between the grid and
 * the special list, what an item shows, and how a purchase goes. The expected lists are worked out
 * from the table in master, so they follow it when rows change. Purchases go through real clicks
 * on the shown button. A balance that is too small ends in a tip, while a sufficient one raises a
 * popup whose yes takes the price and grants the reward.
 */
#include "game/store/shard_shop.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/tab_container.h"
#include "engine/ui/texture_rect.h"
#include "game/global/master.h"
#include "game/resources/time_resource.h"
#include "game/store/shop_item.h"
#include "game/store/special_goods_item.h"
#include "game/store/store_tab_slot.h"
#include "game/store/store_ui.h"
#include "store_fixture.h"

namespace {

namespace Const = game::Const;

class ShardShopTest : public ::testing::Test, protected store_test::StoreFixture {
protected:
    ShardShopTest() { store = fixture.instance<game::StoreUi>("Scene/UI/StoreUi"); }

    // Collects the children of the wanted type in the order they are shown. Items that a reopening
    // has replaced can still be children while they wait for deletion, so they are left out;
    // otherwise the lists would seem to double.
    template <class Widget>
    std::vector<Widget*> widgets(const char* list) {
        std::vector<Widget*> out;
        for (engine::Node* child : store->get_node(list)->get_children())
            if (auto* w = dynamic_cast<Widget*>(child); w && !w->is_queued_for_deletion()) out.push_back(w);
        return out;
    }
    std::vector<game::ShopItem*> grid() { return widgets<game::ShopItem>("%GoodsGrid"); }
    std::vector<game::SpecialGoodsItem*> specials() { return widgets<game::SpecialGoodsItem>("%SpecialGoods"); }
    // The store as the HUD shows it again.
    void reopen() {
        store->hide();
        store->show();
    }
    // A missing name is recorded as a failure and gives nullptr, so callers check the result
    // before using it. The pointer holds only until the next reopen, which makes the items anew.
    game::ShopItem* goods_named(const std::string& name) {
        for (auto* item : grid())
            if (item->get_goods()->name == name) return item;
        ADD_FAILURE() << "no goods " << name;
        return nullptr;
    }
    // The click needs the button on screen, so the shard shop must be the current tab. The ASSERT
    // leaves only this helper; the calling test goes on.
    void buy(game::ShopItem& item) { ASSERT_TRUE(fixture.click(*item.get_node_as<engine::Control>("%BuyBtn"))); }

    game::StoreUi* store = nullptr;
};

TEST_F(ShardShopTest, TheTabButtonsSwitchBetweenTheSkillStoreAndTheShardShop) {
    EXPECT_EQ(store->get_current_tab(), game::StoreUi::PAGE::SKILL_STORE);
    ASSERT_TRUE(fixture.click(*store->get_node_as<engine::Control>("%MoneyShopBtn")));
    EXPECT_EQ(store->get_current_tab(), game::StoreUi::PAGE::SHARD_SHOP);
    EXPECT_TRUE(store->get_node_as<engine::Control>("%ShardShop")->is_visible_in_tree());
    ASSERT_TRUE(fixture.click(*store->get_node_as<engine::Control>("%SkillShopBtn")));
    EXPECT_EQ(store->get_current_tab(), game::StoreUi::PAGE::SKILL_STORE);
    // The skills system's store page fills the tab.
    auto* slot = store->get_node_as<game::StoreTabSlot>("%SkillStore");
    // Both checks stop the test, as the lines after them use the slot and its page.
    ASSERT_NE(slot, nullptr);
    ASSERT_NE(slot->get_page(), nullptr);
    EXPECT_EQ(slot->get_page()->class_info().name(), "SkillStore");
    EXPECT_TRUE(slot->get_page()->is_visible_in_tree());
    EXPECT_FALSE(slot->has_node("MissingNote"));
}

TEST_F(ShardShopTest, AdvertisementRowsGoOnlyToTheSpecialListTheRestToTheGridInTableOrder) {
    reopen();
    std::vector<std::string> grid_names, special_names;
    // The table keeps the currency as a plain value, hence the cast. Pushing in table order into
    // two lists gives the order each page must show.
    for (const auto& row : fixture.master->shops())
        (static_cast<Const::MONEY_TYPE>(row->cost_type) == Const::MONEY_TYPE::AD ? special_names : grid_names)
            .push_back(row->name);
    // Without such a row the check of the special list would compare two empty lists and prove
    // nothing.
    ASSERT_FALSE(special_names.empty()) << "the table has no advertisement row to test with";
    std::vector<std::string> shown_grid, shown_special;
    for (auto* item : grid()) {
        EXPECT_NE(item->get_goods()->cost_type, Const::MONEY_TYPE::AD);
        shown_grid.push_back(item->get_goods()->name);
    }
    for (auto* item : specials()) shown_special.push_back(item->get_goods()->name);
    EXPECT_EQ(shown_grid, grid_names);
    EXPECT_EQ(shown_special, special_names);

    // Shown again, the lists are made again, not added to.
    reopen();
    EXPECT_EQ(grid().size(), grid_names.size());
    EXPECT_EQ(specials().size(), special_names.size());
}

TEST_F(ShardShopTest, AGoodsShowsItsRewardIconNameAndStoredPrice) {
    reopen();
    game::ShopItem* item = goods_named("奉献之灰 ×20");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->get_node_as<engine::Label>("%TitleLabel")->get_text(), "奉献之灰 ×20");
    EXPECT_EQ(item->get_node_as<engine::Label>("%CostLabel")->get_text(), "-2000 金币");
    // The icon follows the reward's type, not the goods' name or its currency.
    EXPECT_EQ(item->get_node_as<engine::TextureRect>("%Icon")->get_texture(),
              game::Reward::get_reward_icon_path(item->get_goods()->reward->type));
    EXPECT_EQ(goods_named("神恩石 ×1")->get_node_as<engine::Label>("%CostLabel")->get_text(), "-10 神恩石碎片");
}

TEST_F(ShardShopTest, OneShortOfThePriceIsRefusedAndExactlyThePriceBuys) {
    struct Case {
        const char* goods;
        const char* refusal;
        // A pointer to member picks the currency the case pays with, so one body covers both
        // balances.
        game::Field<std::int64_t> game::Master::*balance;
        std::function<std::int64_t(const game::Master&)> prize;
        std::int64_t prize_after;
    };
    for (const Case& c : {Case{"奉献之灰 ×20", "金币不足", &game::Master::coins,
                               [](const game::Master& m) { return m.moneys()->find("white")->to_int(); }, 20},
                          Case{"神恩石 ×5", "碎片不足", &game::Master::gacha_money_part,
                               [](const game::Master& m) { return m.gacha_money(); }, 5}}) {
        SCOPED_TRACE(c.goods);
        reopen();
        // The store starts on the skill store, where the goods can't be clicked.
        store->select_tab(game::StoreUi::PAGE::SHARD_SHOP);
        game::ShopItem* item = goods_named(c.goods);
        ASSERT_TRUE(item);
        // The cost is stored as a negative change of the balance: -2000 gives a price of 2000, so
        // the two attempts start from 1999 and 2000 coins.
        const std::int64_t price = -item->get_goods()->cost;
        auto& balance = fixture.master->*c.balance;
        // Both cases run in the same game, so what the first one raised has to go before the
        // second compares the whole list of tips.
        popups.clear();
        tips.clear();
        balance.set(price - 1);
        buy(*item);
        EXPECT_EQ(tips, std::vector<std::string>{c.refusal});
        // The balance is checked before the player is asked, so a refusal raises no popup.
        EXPECT_TRUE(popups.empty());
        EXPECT_EQ(balance(), price - 1);
        // The two prizes are different currencies, so the first case's purchase leaves the
        // second's count at 0.
        EXPECT_EQ(c.prize(*fixture.master), 0);

        balance.set(price);
        buy(*item);
        answer_yes("购买");
        // The balance ends at exactly 0: a price equal to the balance is enough, and it is taken
        // once.
        EXPECT_EQ(balance(), 0);
        EXPECT_EQ(reward_popups(), 1u);
        EXPECT_EQ(c.prize(*fixture.master), c.prize_after);
    }
}

}  // namespace
