/*
 * Pays out rewards against a real Master and follows each one to where it should land: the
 * returned text, the Master's value, the store's key, and the popup, event or sound the recorders
 * caught. MasterTest builds its services anew for every test, so counts never carry over from one
 * test to the next, though they do between the cases of one loop. A plain get_reward() shows the
 * popup and get_reward(false) pays the same without it. A test that needs a bag or an experience
 * hook has to put it on the Master before the payout.
 */
#include "game/rewards/reward.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/items/inventory.h"
#include "game/items/inventory_item.h"
#include "game/records/memory.h"
#include "game/rewards/master_fixture.h"

using game::Reward;
using Type = Reward::REWARD_TYPE;
using rewards_test::MasterTest;

namespace {

// A key that is not there reads as 0, so a count can be taken before the first payout has made its
// entry. The map pointer itself is not checked and must not be null.
std::int64_t count_in(const std::shared_ptr<const engine::Map>& map, engine::MapKey key) {
    const engine::Variant* v = map->find(key);
    return v ? v->to_int() : 0;
}

class RewardTest : public MasterTest {};

}  // namespace

// Each row pairs a type with a reader for the one Master value it should change, so that a payout
// into the wrong counter shows up as a missing increase in the right one.
TEST_F(RewardTest, EachCountedTypeAddsItsAmountWhereItBelongsAndNamesItself) {
    using Read = std::function<std::int64_t(const game::Master&)>;
    // The reader keeps only the pointer to the key's text, so callers must pass string literals,
    // which outlive every call.
    const auto money = [](const char* key) -> Read {
        return [key](const game::Master& m) { return count_in(m.moneys(), std::string(key)); };
    };
    const auto pole = [](std::int64_t key) -> Read {
        return [key](const game::Master& m) { return count_in(m.pole_inventory(), key); };
    };
    const auto xp_book = [](std::int64_t key) -> Read {
        return [key](const game::Master& m) { return count_in(m.xp_book_inventory(), key); };
    };
    // The expected text also serves as the trace label. It is the amount, a blank and the type's
    // name, as in "100 金币".
    const struct {
        Type type;
        std::int64_t value;
        Read read;
        const char* text;
    } cases[] = {
        {Type::COINS, 100, [](const game::Master& m) { return m.coins(); }, "100 金币"},
        {Type::MONEY_WHITE, 5, money("white"), "5 奉献之灰"},
        {Type::MONEY_BLUE, 6, money("blue"), "6 天堂之灰"},
        {Type::MONEY_PURPLE, 7, money("purple"), "7 赦罪之血"},
        {Type::MONEY_YELLOW, 8, money("yellow"), "8 天使之泪"},
        {Type::GACHA_MONEY, 2, [](const game::Master& m) { return m.gacha_money(); }, "2 神恩石"},
        {Type::GACHA_MONEY_PART, 9, [](const game::Master& m) { return m.gacha_money_part(); }, "9 神恩石碎片"},
        {Type::BOOK_SWORD, 1, pole(14), "1 剑之诗"},
        {Type::BOOK_AXE, 2, pole(15), "2 斧之诗"},
        {Type::BOOK_SPEAR, 3, pole(16), "3 枪之诗"},
        {Type::BOOK_DAGGER, 4, pole(17), "4 匕首之诗"},
        {Type::BOOK_BOW, 3, pole(18), "3 弓之诗"},
        {Type::XP_BOOK_1, 1, xp_book(19), "1 普通经验书"},
        {Type::XP_BOOK_2, 2, xp_book(20), "2 高级经验书"},
        {Type::XP_BOOK_3, 3, xp_book(21), "3 史诗经验书"},
        {Type::XP_BOOK_4, 4, xp_book(22), "4 传奇经验书"},
    };
    // All rows run on one Master, so each is checked as a difference from the value just before
    // it. The reader is called again after the payout, so it does not matter whether a map was
    // changed in place or replaced.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::int64_t before = c.read(*master);
        EXPECT_EQ(Reward(c.type, c.value).get_reward(false), c.text);
        EXPECT_EQ(c.read(*master), before + c.value);
    }
    // A book reward touches its own key only, and reaches the store (books were once lost on restart).
    EXPECT_EQ(count_in(master->pole_inventory(), 14), 1);
    EXPECT_EQ(count_in(master->xp_book_inventory(), 22), 4);
    // No save is asked for here. The count is already under the store's key after the payout, 1
    // for key 14 even though keys 15 to 18 were paid after it.
    EXPECT_EQ(count_in(saver->get_data("master_pole_inventory").as_map(), 14), 1);
    EXPECT_EQ(count_in(saver->get_data("master_xp_book_inventory").as_map(), 22), 4);
}

// Both lookups are static and work from the type alone, so nothing is paid out. Several types
// share a picture: XP and FLY use the coin, and both equipment types use the same sword.
TEST_F(RewardTest, NameTextsAndIconsPerType) {
    const struct {
        Type type;
        const char* name;
        const char* icon;
    } cases[] = {
        {Type::NONE, "", "icon.svg"},
        {Type::COINS, "金币", "Assets/UI/Icons/Coins.png"},
        {Type::XP, "经验", "Assets/UI/Icons/Coins.png"},
        {Type::MONEY_WHITE, "奉献之灰", "Assets/UI/Icons/MoneyWhite.png"},
        {Type::MONEY_BLUE, "天堂之灰", "Assets/UI/Icons/MoneyRed.png"},
        {Type::MONEY_PURPLE, "赦罪之血", "Assets/UI/Icons/MoneyPurple.png"},
        {Type::MONEY_YELLOW, "天使之泪", "Assets/UI/Icons/MoneyYellow.png"},
        {Type::GOLD_EQUIPMENT, "传奇装备", "Assets/Texture/Icons/Sword/Sword1.png"},
        {Type::FLY, "解锁飞升", "Assets/UI/Icons/Coins.png"},
        {Type::BLUE_EQUIPMENT, "稀有装备", "Assets/Texture/Icons/Sword/Sword1.png"},
        {Type::GACHA_MONEY, "神恩石", "Assets/UI/Icons/GachaMoney.png"},
        {Type::GACHA_MONEY_PART, "神恩石碎片", "Assets/UI/Icons/GachaMoneyPart.png"},
        {Type::MEMORY, "", "Assets/UI/Icons/Memory.png"},
        {Type::BOOK_SWORD, "剑之诗", "Assets/UI/Icons/BookSword.png"},
        {Type::BOOK_AXE, "斧之诗", "Assets/UI/Icons/BookAxe.png"},
        {Type::BOOK_SPEAR, "枪之诗", "Assets/UI/Icons/BookSpear.png"},
        {Type::BOOK_DAGGER, "匕首之诗", "Assets/UI/Icons/BookDagger.png"},
        {Type::BOOK_BOW, "弓之诗", "Assets/UI/Icons/BookBow.png"},
        {Type::XP_BOOK_1, "普通经验书", "Assets/UI/Icons/XpBook1.png"},
        {Type::XP_BOOK_2, "高级经验书", "Assets/UI/Icons/XpBook2.png"},
        {Type::XP_BOOK_3, "史诗经验书", "Assets/UI/Icons/XpBook3.png"},
        {Type::XP_BOOK_4, "传奇经验书", "Assets/UI/Icons/XpBook4.png"},
        {Type::AD, "", "icon.svg"},
    };
    for (const auto& c : cases) {
        // The type's number labels the row because the name is empty for NONE, MEMORY and AD.
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(Reward::get_string(c.type), c.name);
        EXPECT_EQ(Reward::get_reward_icon_path(c.type), c.icon);
    }
    // A companion is named by its table row; the icon is the one companion picture.
    EXPECT_EQ(Reward::get_string(Type::FRIEND, 8002), "弓手");
    // An id that names no companion gives an empty text instead of an error.
    EXPECT_EQ(Reward::get_string(Type::FRIEND, 1), "");
    EXPECT_EQ(Reward::get_reward_icon_path(Type::FRIEND), "Assets/Characters/Friends/DarkElf2/Head.png");
    // A number outside the enumeration (a bad save or gift code) gets the default icon and no name.
    EXPECT_EQ(Reward::get_string(static_cast<Type>(99)), "");
    EXPECT_EQ(Reward::get_reward_icon_path(static_cast<Type>(99)), "icon.svg");
}

TEST_F(RewardTest, WithThePopupTheScreenDimsThePopupNamesThePrizeAndTheSoundPlays) {
    const std::int64_t coins = master->coins();
    // Called without an argument, so the popup is on by default.
    EXPECT_EQ(Reward(Type::COINS, 100).get_reward(), "100 金币");

    EXPECT_EQ(master->coins(), coins + 100);
    EXPECT_EQ(recorder->show_color, 1);
    ASSERT_EQ(recorder->popups.size(), 1u);
    EXPECT_EQ(recorder->popups[0].title, "获得奖励！");
    EXPECT_EQ(recorder->popups[0].desc, "获得奖励：100 金币");
    EXPECT_FALSE(recorder->popups[0].show_cancel_btn);
    ASSERT_EQ(sounds.size(), 1u);
    // The expected file is resolved through the same SoundManager, which keeps the temporary
    // folder's path out of the test.
    EXPECT_EQ(sounds[0].file, services.get<game::SoundManager>().file_for("Assets/Sounds/Sfx/CollectReward.ogg"));
    EXPECT_EQ(sounds[0].bus, "UIBus");
    EXPECT_EQ(saver->get_data("coins").to_int(), coins + 100);
}

TEST_F(RewardTest, WithoutThePopupTheSameTextAndNothingShown) {
    EXPECT_EQ(Reward(Type::COINS, 100).get_reward(false), "100 金币");
    EXPECT_TRUE(recorder->popups.empty());
    EXPECT_EQ(recorder->show_color, 0);
    EXPECT_TRUE(sounds.empty());
    // Memories change in place, and still reach the store.
    EXPECT_FALSE(Reward(Type::MEMORY, 7).get_reward(false).empty());
    EXPECT_EQ(saver->get_data("master_memorys"), master->memorys.value());
}

// The text is put together as amount, blank and name even when the name is empty, so NONE with 0
// gives "0 " and AD with 2 gives "2 ". Neither changes the coins.
TEST_F(RewardTest, TypesWithoutANameTextEndTheirTextInABlank) {
    const std::int64_t coins = master->coins();
    EXPECT_EQ(Reward(Type::NONE, 0).get_reward(false), "0 ");
    EXPECT_EQ(Reward(Type::AD, 2).get_reward(false), "2 ");
    EXPECT_EQ(master->coins(), coins);
}

// For MEMORY the reward's value is a companion's id and not an amount. Paying id 3 twice leaves
// one record with num 2, and id 8001 gets a record of its own with num 1.
TEST_F(RewardTest, MemoriesCountPerCompanion) {
    // The 3 in this text is the id; the blank after it is there because MEMORY has no name.
    EXPECT_EQ(Reward(Type::MEMORY, 3).get_reward(false), "3 ");
    Reward(Type::MEMORY, 3).get_reward(false);
    Reward(Type::MEMORY, 8001).get_reward(false);

    auto three = master->memorys()->find(std::int64_t{3})->as<game::Memory>();
    ASSERT_TRUE(three);
    EXPECT_EQ(three->target_id, 3);
    EXPECT_EQ(three->num, 2);
    EXPECT_EQ(master->memorys()->find(std::int64_t{8001})->as<game::Memory>()->num, 1);
    // The stored key holds the very map, so later counts reach the next save too.
    EXPECT_EQ(saver->get_data("master_memorys").as_map(), master->memorys());
}

TEST_F(RewardTest, FriendAndFlyRaiseTheirEvents) {
    std::vector<std::int64_t> friends;
    std::vector<std::string> functions;
    // Both lambdas refer to vectors local to this test, so the two events may only be raised while
    // its body runs.
    bus->get_friend.connect(*recorder, [&](std::int64_t id) { friends.push_back(id); });
    bus->unlock_new_function.connect(*recorder, [&](std::string key) { functions.push_back(std::move(key)); });

    // The value is again an id here, so a companion's text is the bare name with no number in
    // front, while FLY keeps the usual "1 " prefix.
    EXPECT_EQ(Reward(Type::FRIEND, 8001).get_reward(), "剑士");
    EXPECT_EQ(Reward(Type::FLY, 1).get_reward(false), "1 解锁飞升");

    EXPECT_EQ(friends, std::vector<std::int64_t>{8001});
    EXPECT_EQ(functions, std::vector<std::string>{"fly"});
    // Only the companion was paid with the popup on, hence one popup for two rewards.
    ASSERT_EQ(recorder->popups.size(), 1u);
    EXPECT_EQ(recorder->popups[0].desc, "获得奖励：剑士");
}

// Experience has no counter to read on the Master; it is handed to the player_get_xp hook, which
// the test replaces with a recorder. 250 must arrive once, as 250.0 with the offline flag false.
TEST_F(RewardTest, ExperienceGoesThroughTheHerosGainAsPlay) {
    std::vector<std::pair<double, bool>> gains;
    master->player_get_xp = [&](double value, bool offline) { gains.emplace_back(value, offline); };
    EXPECT_EQ(Reward(Type::XP, 250).get_reward(false), "250 经验");
    EXPECT_EQ(gains, (std::vector<std::pair<double, bool>>{{250.0, false}}));
}

TEST_F(RewardTest, EquipmentRewardsFillTheBagDirectlyAndLoseWhatDoesNotFit) {
    std::vector<game::InventoryItemPtr> added;
    bus->add_item.connect(*recorder, [&](game::InventoryItemPtr item) { added.push_back(std::move(item)); });
    master->player_inventory = std::make_shared<game::Inventory>();
    // With four slots the arithmetic is 2 gold + 5 blue = 7 items, of which 4 stay and 3 are lost.
    master->player_inventory->size = 4;

    EXPECT_EQ(Reward(Type::GOLD_EQUIPMENT, 2).get_reward(false), "2 传奇装备");
    const auto gold = master->player_inventory->item_list();
    ASSERT_EQ(gold.size(), 2u);
    for (const auto& item : gold) EXPECT_EQ(item->quality, game::Const::EQUIPMENT_QUALITY::GOLD);

    Reward(Type::BLUE_EQUIPMENT, 5).get_reward(false);
    const auto all = master->player_inventory->item_list();
    ASSERT_EQ(all.size(), 4u);
    // The list keeps the order of filling, so the two gold items come first and the blue ones
    // start at index 2.
    for (std::size_t i = 2; i < all.size(); ++i) EXPECT_NE(all[i]->quality, game::Const::EQUIPMENT_QUALITY::GOLD);
    // The items went straight into the bag; add_item was not raised even for those that found no
    // room.
    EXPECT_TRUE(added.empty());
}

TEST_F(RewardTest, BlueEquipmentIsNeverLegendary) {
    master->player_inventory = std::make_shared<game::Inventory>();
    // One draw could miss a rare legendary item, so 200 are made, and the bag is large enough to
    // hold all of them for the check.
    master->player_inventory->size = 200;
    Reward(Type::BLUE_EQUIPMENT, 200).get_reward(false);
    for (const auto& item : master->player_inventory->item_list())
        ASSERT_NE(item->quality, game::Const::EQUIPMENT_QUALITY::GOLD);
}

TEST_F(RewardTest, CopiesAndSavesKeepTypeAmountAndWeight) {
    Reward reward(Type::GACHA_MONEY, 3, 0.25);
    const auto copy = reward.copy();
    EXPECT_EQ(copy->type, Type::GACHA_MONEY);
    EXPECT_EQ(copy->reward_value, 3);
    // 0.25 is exact in binary, so plain equality on the weight is enough.
    EXPECT_EQ(copy->weight, 0.25);
    EXPECT_EQ(Reward().weight, 1.0);

    saver->set_data("a_reward", copy);
    // Saving has to come first, because the load reads back the file written at the same path.
    ASSERT_TRUE(saver->save(saver->save_path()));
    ASSERT_EQ(saver->load_save(saver->save_path()), game::LoadResult::OK);
    const auto loaded = saver->get_data("a_reward").as<Reward>();
    ASSERT_TRUE(loaded);
    // This compares pointers: a different object proves that the reward was rebuilt from the file
    // and is not the instance put into the store above.
    EXPECT_NE(loaded, copy);
    EXPECT_EQ(loaded->type, Type::GACHA_MONEY);
    EXPECT_EQ(loaded->weight, 0.25);
}
