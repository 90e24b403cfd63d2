// The three upgrades of a companion: their costs by level, what is missing, the payment taken whole or not at all,
// the gains and their caps (memory 6, specialisation 3, attributes 200), and levelling with experience books.
#include "game/friends/friend_upgrades.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/global/master.h"
#include "game/records/memory.h"
#include "game/resources/character_data.h"
#include "support/game_fixture.h"

namespace {

using Money = game::Const::MONEY_TYPE;

// GameFixture is a base class here, so the tests reach master without a prefix. Bases are
// constructed before members, which is why the companion can be fetched from master in the
// initializer list.
class FriendUpgradesTest : public ::testing::Test, protected test_support::GameFixture {
protected:
    FriendUpgradesTest() : companion(master->get_friend_data_by_id(8002)) {}  // 矮人卫士, axe books

    // Sets the four balances that specialisation draws on to exact values, overwriting what was
    // there. Books are keyed by the number of their money type, currencies by a string name.
    void hold(std::int64_t coins, std::int64_t axe_books, std::int64_t blue, std::int64_t white) {
        master->coins.set(coins);
        master->pole_inventory.modify(
            [&](engine::Map& m) { m.set(static_cast<std::int64_t>(Money::BOOK_AXE), axe_books); });
        master->moneys.modify([&](engine::Map& m) {
            m.set(std::string("blue"), blue);
            m.set(std::string("white"), white);
        });
    }
    // Memory tokens are stored under the companion's id as one record with a count, so a second
    // call replaces the number and does not add to it.
    void give_memories(std::int64_t n) {
        master->memorys.modify(
            [&](engine::Map& m) { m.set(companion->id, std::make_shared<game::Memory>(companion->id, n)); });
    }
    // A missing entry counts as 0, so a balance can be read whether or not its key exists.
    std::int64_t count(const engine::Map& m, const engine::MapKey& key) const {
        const engine::Variant* v = m.find(key);
        return v ? v->to_int() : 0;
    }

    game::FriendDataPtr companion;
};

TEST_F(FriendUpgradesTest, SpecialisationCostsFollowTheLevel) {
    struct Case {
        std::int64_t level, coins, books, currency;
    };
    // Coins are 20000 per level. Books are 2 per level and stop at 16, so level 10 asks for 16 and
    // not 20. Blue and white are 8 per level and stop at 20, so level 3 asks for 20 and not 24.
    for (const Case c : {Case{1, 20000, 2, 8}, Case{2, 40000, 4, 16}, Case{3, 60000, 6, 20}, Case{8, 160000, 16, 20},
                         Case{10, 200000, 16, 20}}) {
        companion->character_data->set_level(c.level);
        const auto costs = game::specialisation_cost(*companion);
        // The order is fixed as coins, books, blue, white. The names of missing costs follow the
        // same order.
        ASSERT_EQ(costs.size(), 4u);
        EXPECT_EQ(costs[0].type, Money::COIN);
        EXPECT_EQ(costs[0].amount, c.coins) << c.level;
        EXPECT_EQ(costs[1].type, Money::BOOK_AXE);
        EXPECT_EQ(costs[1].amount, c.books) << c.level;
        EXPECT_EQ(costs[2].type, Money::MONEY_BLUE);
        EXPECT_EQ(costs[3].type, Money::MONEY_WHITE);
        EXPECT_EQ(costs[2].amount, c.currency) << c.level;
        EXPECT_EQ(costs[3].amount, c.currency) << c.level;
    }
}

TEST_F(FriendUpgradesTest, ACostNotCoveredIsNamedAndNothingIsPaid) {
    companion->character_data->set_level(3);  // 60000 coins, 6 axe books, 20 blue, 20 white
    struct Case {
        std::int64_t coins, books, blue, white;
        std::vector<std::string> missing;
    };
    // Coins need one more than the price, while books and currencies may match it exactly: 60001
    // coins with 6, 20 and 20 pays and leaves 1 coin. With 5 books and 19 white only those two are
    // named, though coins and blue would do.
    for (const Case& c : {Case{60001, 6, 20, 20, {}},
                          // Coins must be more than the cost.
                          Case{60000, 6, 20, 20, {"金币"}}, Case{60001, 5, 20, 19, {"斧之诗", "奉献之灰"}},
                          Case{0, 0, 0, 0, {"金币", "斧之诗", "天堂之灰", "奉献之灰"}}}) {
        hold(c.coins, c.books, c.blue, c.white);
        const auto costs = game::specialisation_cost(*companion);
        EXPECT_EQ(game::missing_costs(*master, costs, *companion), c.missing) << c.coins;
        // All or nothing: on a refusal each balance must be the one that hold() set, including
        // those that would have covered their share.
        const bool paid = game::pay_costs(*master, costs, *companion);
        EXPECT_EQ(paid, c.missing.empty());
        EXPECT_EQ(master->coins(), paid ? c.coins - 60000 : c.coins);
        EXPECT_EQ(count(*master->pole_inventory(), static_cast<std::int64_t>(Money::BOOK_AXE)),
                  paid ? c.books - 6 : c.books);
        EXPECT_EQ(count(*master->moneys(), std::string("blue")), paid ? c.blue - 20 : c.blue);
        EXPECT_EQ(count(*master->moneys(), std::string("white")), paid ? c.white - 20 : c.white);
    }
}

TEST_F(FriendUpgradesTest, TheLastMemoryTokenIsSpentAndItsRecordGoes) {
    give_memories(1);
    const double max_hp = companion->character_data->max_hp();
    // Paying and gaining are two separate calls. The gain must follow only a payment that returned
    // true, and the ASSERT enforces that here.
    ASSERT_TRUE(game::pay_costs(*master, game::memory_cost(), *companion));
    game::restore_memory_gain(*companion);
    EXPECT_EQ(companion->memory(), 1);
    // Spending the last token removes the record itself instead of leaving one with the number 0,
    // so a lookup gives null.
    EXPECT_EQ(master->memorys()->find(companion->id), nullptr);
    // Two levels' worth of stats: 6 max hp a level.
    EXPECT_DOUBLE_EQ(companion->character_data->max_hp(), max_hp + 12);

    // None left: named, nothing paid.
    EXPECT_EQ(game::missing_costs(*master, game::memory_cost(), *companion),
              std::vector<std::string>{companion->name + "的记忆"});
    EXPECT_FALSE(game::pay_costs(*master, game::memory_cost(), *companion));
    EXPECT_EQ(companion->memory(), 1);
}

TEST_F(FriendUpgradesTest, GaugesStopAtTheirCapsWhileFurtherUpgradesStillPayAndGrow) {
    companion->set_memory(6);
    give_memories(2);
    ASSERT_TRUE(game::pay_costs(*master, game::memory_cost(), *companion));
    EXPECT_EQ(companion->memory(), 6);
    EXPECT_EQ(master->memorys()->find(companion->id)->as<game::Memory>()->num, 1);

    // Specialising multiplies max hp and max magic by 1.5 and doubles the attributes. From these
    // values 100 becomes 150, 40 becomes 60, agility 30 becomes 60, and strength 120 would be 240
    // but stops at 200. Wisdom 0 stays 0.
    game::CharacterData& stats = *companion->character_data;
    stats.set_max_hp(100);
    stats.set_max_magic(40);
    stats.set_agility(30);
    stats.set_strength(120);
    stats.set_wisdom(0);
    companion->set_pro(3);
    game::specialise_gain(*companion);
    // The gauge is already full and stays at 3, yet the stats below still grow.
    EXPECT_EQ(companion->pro(), 3);
    EXPECT_DOUBLE_EQ(stats.max_hp(), 150);
    EXPECT_DOUBLE_EQ(stats.max_magic(), 60);
    EXPECT_EQ(stats.agility(), 60);
    EXPECT_EQ(stats.strength(), 200);  // 240 held at the cap
    EXPECT_EQ(stats.wisdom(), 0);
    // Starting from 0 to 4 the gauge ends at 1, 2, 3, 3 and 3, so even a start above the cap comes
    // back to 3.
    for (std::int64_t pro = 0; pro < 5; ++pro) {
        companion->set_pro(pro);
        game::specialise_gain(*companion);
        EXPECT_EQ(companion->pro(), std::min<std::int64_t>(pro + 1, 3));
    }
}

TEST_F(FriendUpgradesTest, ExperienceBooksReachEachLevelTheirWholeTotalCovers) {
    // The requirements of levels 1 to 6.
    struct Need {
        std::int64_t level;
        double xp;
    };
    // Each requirement is compared with the whole total by itself, not with what earlier levels
    // left over. The six add up to about 1214, yet the 800 in the example below is enough to pass
    // level 6.
    for (const Need n :
         {Need{1, 24.61}, Need{2, 48.0858}, Need{3, 96.78}, Need{4, 183.51}, Need{5, 323.99}, Need{6, 537.26}})
        EXPECT_NEAR(game::level_requirement(n.level), n.xp, 0.01) << n.level;

    game::CharacterData& stats = *companion->character_data;
    // Three books of the first kind are held under key 19; the counts below read the same key.
    master->xp_book_inventory.modify([](engine::Map& m) { m.set(std::int64_t{19}, std::int64_t{3}); });
    // level_reached only predicts. The stats stay at level 1, so the following calls start from
    // the same point, and zero books give back the current level.
    EXPECT_EQ(game::level_reached(stats, Money::XP_BOOK_1, 2), 6);
    EXPECT_EQ(game::level_reached(stats, Money::XP_BOOK_1, 0), 1);
    EXPECT_EQ(game::level_reached(stats, Money::XP_BOOK_4, 1), 7);  // 800 covers level 6's 537, not 7's 846

    // More books than held, none, or no book kind: nothing spent.
    EXPECT_FALSE(game::spend_xp_books(*master, stats, Money::XP_BOOK_1, 4));
    EXPECT_FALSE(game::spend_xp_books(*master, stats, Money::XP_BOOK_1, 0));
    EXPECT_FALSE(game::spend_xp_books(*master, stats, Money::COIN, 1));
    EXPECT_EQ(count(*master->xp_book_inventory(), 19), 3);

    const double max_hp = stats.max_hp();
    // The result is the number of levels gained, not the level reached: from 1 to 6 is 5.
    EXPECT_EQ(game::spend_xp_books(*master, stats, Money::XP_BOOK_1, 2), 5);
    EXPECT_EQ(stats.level(), 6);
    // No leftover experience is carried into the new level.
    EXPECT_EQ(stats.now_xp(), 0);
    // Max hp grows by 6 per level, so five levels add 30.
    EXPECT_DOUBLE_EQ(stats.max_hp(), max_hp + 5 * 6);
    EXPECT_EQ(count(*master->xp_book_inventory(), 19), 1);
    EXPECT_NEAR(stats.next_level_xp(), game::level_requirement(6), 1e-9);
}

}  // namespace
