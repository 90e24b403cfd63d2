// The forge and the shard shop played through the real binary. A new hero forges a bag item under a new name and
// keeps the result; after quit and continue the bag item carries the name and one more forge. Then the shard shop
// sells a goods for shards and the goods of the day for a sponsor panel's reward; the balances, the day's flag and
// the sold-out button come back after the next continue.
#include <gtest/gtest.h>

#include <string>

#include "game/items/inventory.h"
#include "game/items/inventory_item.h"
#include "support/scripted_play.h"

namespace {

const std::string FORGED_NAME = "炉火之盔";
// The first level's reward popup comes at once; the level-up summary follows it.
const std::string PAST_THE_FIRST_LEVEL =
    "wait 7\nexpect_text Popup/TitleLabel 升级！获得奖励\nclick Popup/YesBtn\nstep 2\n"
    "expect_visible LevelUpAnimation\nkey Escape\nstep 2\n";
const std::string PAST_THE_OFFLINE_REWARD = test_support::CLOSE_THE_OFFLINE_REWARD;
// Escape answers or closes what is open (popups, level-up summaries the fight brought meanwhile), takes the page
// home, and on the home page closes the game, which saves the slot; the script ends with the game.
std::string close_the_game() {
    std::string s;
    for (int i = 0; i < 6; ++i) s += "key Escape\nstep 1\n";
    return s + "quit\n";
}
const std::string CLOSE = close_the_game();
const std::string OPEN_FORGE = "click ShowMoreBtn\nstep 30\nclick PageButtons/ForgeBtn\nstep 2\n";
const std::string OPEN_SHARD_SHOP =
    "click ShowMoreBtn\nstep 30\nclick PageButtons/StoreBtn\nstep 2\n"
    "click MoneyShopBtn\nstep 2\n";
const std::string PICK_FIRST_ITEM =
    "click SelectItemBtn\nstep 1\nclick SelectItem/Items/Button\nclick SYesBtn\nstep 1\n";

test_support::GameRun play(const test_support::TempDir& saves, const std::string& mode, const std::string& script) {
    // The item button is one of the developer's.
    return test_support::run_script(saves, mode + " --slot 1 --seed 4 --dev", script);
}

game::InventoryItemPtr first_bag_item(const test_support::SavedSlots& slots) {
    const auto bag = slots.get("inventory").as<game::Inventory>();
    return bag && bag->count() > 0 ? bag->item_list().at(0) : nullptr;
}

TEST(ForgeStorePlay, AForgedItemAndWhatTheShopSoldComeBackAfterQuitAndContinue) {
    test_support::TempDir saves;
    const std::string forge =
        PAST_THE_FIRST_LEVEL +
        "click ShowMoreBtn\nstep 30\nclick GetEquipmentBtn\nstep 150\nclick ShowMoreBtn\nstep 30\n"
        "emit get_money white 40\nemit get_money blue 40\nemit get_money purple 40\nemit get_money yellow 40\n" +
        OPEN_FORGE + PICK_FIRST_ITEM + "type RenameEdit " + FORGED_NAME +
        "\nclick ForgeRoom/ForgeBtn\nstep 20\nexpect_visible Tooltips\nexpect_visible ForgedTooltip\n"
        "click AYesBtn\nstep 1\nexpect_hidden Tooltips\nexpect_text ForgeRoom/NameLabel " +
        FORGED_NAME + "\n";
    const auto forged = play(saves, "--new-game 锻造师", forge + CLOSE);
    ASSERT_EQ(forged.status, 0) << forged.output;
    {
        const test_support::SavedSlots slots(saves);
        const auto item = first_bag_item(slots);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->name, FORGED_NAME);
        EXPECT_EQ(item->forge_count, 1);
    }

    const std::string shop = PAST_THE_OFFLINE_REWARD + OPEN_FORGE + PICK_FIRST_ITEM +
                             "expect_text ForgeRoom/NameLabel " + FORGED_NAME + "\nkey Escape\nstep 2\n" +
                             "set master.gacha_money_part 25\nset master.gacha_money 0\n" + OPEN_SHARD_SHOP +
                             // The first goods of the grid: 神恩石 ×1 for 10 shards.
                             "click GoodsGrid/ShopItem/BuyBtn\nstep 1\nexpect_text Popup/TitleLabel 购买\n"
                             "click Popup/YesBtn\nstep 2\n"
                             // The reward's popup comes while the answered one is still leaving: a second name.
                             "expect_text Popup2/TitleLabel 获得奖励！\nclick Popup2/YesBtn\nstep 2\n"
                             "click SpecialGoods/SpecialGoodsItem/BuyBtn\nstep 1\nclick Popup/YesBtn\nstep 2\n"
                             "expect_visible SponsorPanel/CloseBtn\nwait 6\n"
                             // The fight goes on meanwhile: the reward's popup may wait behind a level-up.
                             "expect_text SpecialGoods/SpecialGoodsItem/BuyBtn 今日已领取\n";
    const auto bought = play(saves, "--continue", shop + CLOSE);
    ASSERT_EQ(bought.status, 0) << bought.output;

    const std::string again =
        PAST_THE_OFFLINE_REWARD + OPEN_SHARD_SHOP + "expect_text SpecialGoods/SpecialGoodsItem/BuyBtn 今日已领取\n";
    const auto back = play(saves, "--continue", again + CLOSE);
    ASSERT_EQ(back.status, 0) << back.output;
    const test_support::SavedSlots slots(saves);
    EXPECT_EQ(slots.get("gacha_money_part").to_int(), 15);
    EXPECT_EQ(slots.get("gacha_money").to_int(), 1 + 3);
    EXPECT_TRUE(slots.get("buyed_prime_access_today").to_bool());
    EXPECT_EQ(slots.get("today_watch_ad_count").to_int(), 1);
    const auto item = first_bag_item(slots);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->name, FORGED_NAME);
}

}  // namespace
