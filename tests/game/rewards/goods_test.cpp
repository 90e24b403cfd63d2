/*
 * Checks the purchase of shop goods from the first balance test to the granted reward. try_to_buy
 * either shows a tip or opens a question popup, and nothing is paid until the test calls that
 * popup's yes_event. Confirming then changes the balance, grants the reward with a second popup,
 * raises buyed and refreshes the screens. The recorder from the shared fixture base collects tips,
 * popups and refreshes, and the tests read the outcome from it and from the master's balances.
 */
#include "game/rewards/goods.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/rewards/master_fixture.h"

using game::Goods;
using game::Reward;
using Money = game::Const::MONEY_TYPE;
using rewards_test::MasterTest;

namespace {

class GoodsTest : public MasterTest {
protected:
    // Goods that sell 1 神恩石.
    std::shared_ptr<Goods> goods(Money cost_type, std::int64_t cost) {
        auto g = std::make_shared<Goods>();
        g->name = "神恩石";
        g->cost_type = cost_type;
        g->cost = cost;
        g->reward = std::make_shared<Reward>(Reward::REWARD_TYPE::GACHA_MONEY, 1);
        // The counter hangs on the signal of this one object, so it can only rise while the goods
        // is still alive.
        g->buyed.connect(*recorder, [this] { ++buyed; });
        return g;
    }

    int buyed = 0;
};

}  // namespace

// Each balance sits right at the point of refusal: 99 coins for a price of 100, 9 shards for 10,
// and an ad count already at its limit.
TEST_F(GoodsTest, TooLittleOfTheCurrencyGivesTheTipAndChangesNothing) {
    const struct {
        Money cost_type;
        // Prices are negative because the cost is a signed change to the balance: 100 + -100 = 0.
        // Ads cost 0 and are limited by the daily count.
        std::int64_t cost;
        std::function<void(game::Master&)> balance;
        const char* tip;
    } cases[] = {
        {Money::COIN, -100, [](game::Master& m) { m.coins.set(99); }, "金币不足"},
        {Money::GACHA_MONEY_PART, -10, [](game::Master& m) { m.gacha_money_part.set(9); }, "碎片不足"},
        {Money::AD, 0, [](game::Master& m) { m.today_watch_ad_count.set(999999999); }, "今日观看次数已达上限"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tip);
        recorder->tips.clear();
        c.balance(*master);
        // Read after the row has set its balance, so the checks below see only what try_to_buy
        // did.
        const std::int64_t coins = master->coins();
        const std::int64_t shards = master->gacha_money_part();
        const std::int64_t ads = master->today_watch_ad_count();

        goods(c.cost_type, c.cost)->try_to_buy();

        EXPECT_EQ(recorder->tips, std::vector<std::string>{c.tip});
        EXPECT_TRUE(recorder->popups.empty());
        EXPECT_EQ(master->coins(), coins);
        EXPECT_EQ(master->gacha_money_part(), shards);
        EXPECT_EQ(master->today_watch_ad_count(), ads);
        EXPECT_EQ(master->gacha_money(), 0);
    }
}

// The balances here are the smallest that still pass, so 100 coins and 10 shards both end at 0.
// The ad row counts upwards instead, from 999999998 to 999999999.
TEST_F(GoodsTest, ConfirmingPaysTheExactPriceGrantsWithItsPopupAndAnnouncesThePurchase) {
    const struct {
        Money cost_type;
        std::int64_t cost;
        std::function<void(game::Master&)> balance;
        std::function<std::int64_t(const game::Master&)> read;
        std::int64_t after;
        const char* question;
    } cases[] = {
        {Money::COIN, -100, [](game::Master& m) { m.coins.set(100); }, [](const game::Master& m) { return m.coins(); },
         0, "确定购买吗？将花费 -100 金币"},
        {Money::GACHA_MONEY_PART, -10, [](game::Master& m) { m.gacha_money_part.set(10); },
         [](const game::Master& m) { return m.gacha_money_part(); }, 0, "确定购买吗？将花费 -10 神恩石碎片"},
        {Money::AD, 0, [](game::Master& m) { m.today_watch_ad_count.set(999999998); },
         [](const game::Master& m) { return m.today_watch_ad_count(); }, 999999999, "确定购买吗？将花费 0 广告"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        // All rows share one master and one recorder, so leftovers from the row before have to be
        // cleared.
        recorder->popups.clear();
        recorder->update_ui = 0;
        buyed = 0;
        master->gacha_money.set(0);
        c.balance(*master);
        auto g = goods(c.cost_type, c.cost);
        // Starts at -1, a value no refresh count can have, so a signal that never came cannot look
        // like a valid reading.
        int ui_when_buyed = -1;
        // Notes the number of refreshes at the moment buyed is raised, which lets the last check
        // prove the order of the two.
        g->buyed.connect(*recorder, [&] { ui_when_buyed = recorder->update_ui; });

        g->try_to_buy();
        ASSERT_EQ(recorder->popups.size(), 1u);
        // A copy, because confirming appends the reward popup to the same vector, and a reference
        // into it could be left dangling when it grows.
        const rewards_test::Popup question = recorder->popups[0];
        EXPECT_EQ(question.title, "购买");
        EXPECT_EQ(question.desc, c.question);
        EXPECT_TRUE(question.show_cancel_btn);
        EXPECT_EQ(buyed, 0);
        // Opening the question must grant nothing yet.
        EXPECT_EQ(master->gacha_money(), 0);

        question.yes_event();
        EXPECT_EQ(c.read(*master), c.after);
        EXPECT_EQ(master->gacha_money(), 1);
        ASSERT_EQ(recorder->popups.size(), 2u);
        EXPECT_EQ(recorder->popups[1].desc, "获得奖励：1 神恩石");
        EXPECT_EQ(buyed, 1);
        // buyed first, then the screens refresh once.
        EXPECT_EQ(recorder->update_ui, ui_when_buyed + 1);
    }
}

TEST_F(GoodsTest, CancellingChangesNothing) {
    master->coins.set(500);
    goods(Money::COIN, -100)->try_to_buy();
    ASSERT_EQ(recorder->popups.size(), 1u);
    // Makes sure there is a handler before it is called on the next line.
    ASSERT_TRUE(recorder->popups[0].cancel_event);
    recorder->popups[0].cancel_event();
    EXPECT_EQ(master->coins(), 500);
    EXPECT_EQ(master->gacha_money(), 0);
    EXPECT_EQ(buyed, 0);
}

TEST_F(GoodsTest, TheBalanceIsTestedWhenThePopupOpensNotOnConfirming) {
    master->coins.set(100);
    goods(Money::COIN, -100)->try_to_buy();
    // The balance falls below the price while the question is open. Confirming does not test it
    // again: 40 - 100 would be -60, and 0 is stored.
    master->coins.set(40);
    recorder->popups[0].yes_event();
    // Coins never fall below 0; the reward is granted all the same.
    EXPECT_EQ(master->coins(), 0);
    EXPECT_EQ(master->gacha_money(), 1);
}

// The only pointer to the goods is a temporary that ends with the try_to_buy statement. The
// popup's handler must therefore hold the price and reward by itself; relying on the goods would
// leave it with a destroyed object.
TEST_F(GoodsTest, ThePurchaseOutlivesTheGoodsThatOpenedIt) {
    master->coins.set(100);
    goods(Money::COIN, -100)->try_to_buy();  // the shop rebuilt its list: the goods is gone
    recorder->popups[0].yes_event();
    EXPECT_EQ(master->coins(), 0);
    EXPECT_EQ(master->gacha_money(), 1);
    // Stays 0 because the signal went away with the goods, although the payment and the reward
    // went through.
    EXPECT_EQ(buyed, 0);
}

// With a cost type outside coins, shards and ads, try_to_buy opens no question and shows no tip.
TEST_F(GoodsTest, OtherCostTypesDoNothingAndHaveNoCostName) {
    for (Money type : {Money::NONE, Money::GACHA_MONEY, Money::MONEY_WHITE}) {
        auto g = goods(type, -1);
        g->try_to_buy();
        EXPECT_EQ(g->get_cost_string(), "");
    }
    EXPECT_TRUE(recorder->popups.empty());
    EXPECT_TRUE(recorder->tips.empty());
    EXPECT_EQ(goods(Money::COIN, -1)->get_cost_string(), "金币");
    EXPECT_EQ(goods(Money::GACHA_MONEY_PART, -1)->get_cost_string(), "神恩石碎片");
    EXPECT_EQ(goods(Money::AD, 0)->get_cost_string(), "广告");
}
