/*
 * Checks how a dungeon's level, cost and reward move together and what the reward pays. Setting a
 * level gives base times level times two, while a step up or down gives base times level, so with
 * a base of -100 level 1 costs -200 when it is set and -100 when it is stepped back to. The
 * entries come from one helper that ends by setting level 1.
 */
#include "game/records/dungeon_data.h"

#include <gtest/gtest.h>

#include "game/rewards/master_fixture.h"

using game::DungeonData;
using rewards_test::MasterTest;

namespace {

DungeonData dungeon(std::int64_t base_cost, std::int64_t base_reward, std::int64_t max_level) {
    DungeonData d;
    d.base_cost = base_cost;
    d.base_reward = base_reward;
    d.max_level = max_level;
    d.reward_type = game::Reward::REWARD_TYPE::MONEY_WHITE;
    // Must come after the other fields: it works out the amounts from the bases and holds the
    // level within max_level.
    d.set_level(1);
    return d;
}

}  // namespace

TEST(DungeonDataTest, OpeningAsksTwiceTheBaseAndTheArrowsOnceTheBasePerLevel) {
    DungeonData d = dungeon(-100, 50, 3);
    const struct {
        const char* step;
        void (DungeonData::*move)();
        std::int64_t level, need_cost, reward_value;
    } steps[] = {
        {"up", &DungeonData::next_level, 2, -200, 100},
        {"up", &DungeonData::next_level, 3, -300, 150},
        {"up at the top", &DungeonData::next_level, 3, -300, 150},
        {"down", &DungeonData::previous_level, 2, -200, 100},
        {"down", &DungeonData::previous_level, 1, -100, 50},
        {"down at the bottom", &DungeonData::previous_level, 1, -100, 50},
    };
    EXPECT_EQ(d.current_level, 1);
    EXPECT_EQ(d.need_cost, -200);
    EXPECT_EQ(d.reward_value, 100);
    // The steps share one dungeon and build on each other, so their order in the table matters.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        (d.*s.move)();
        EXPECT_EQ(d.current_level, s.level);
        EXPECT_EQ(d.need_cost, s.need_cost);
        EXPECT_EQ(d.reward_value, s.reward_value);
    }
}

TEST(DungeonDataTest, ASingleLevelDungeonOpensAtTwiceItsBaseAndTheArrowsChangeNothing) {
    DungeonData d = dungeon(-80, 20, 1);
    // With one level both steps leave the amounts alone instead of working them out again: the
    // cost stays at -160 and does not drop to -80.
    d.next_level();
    d.previous_level();
    EXPECT_EQ(d.current_level, 1);
    EXPECT_EQ(d.need_cost, -160);
    EXPECT_EQ(d.reward_value, 40);
}

TEST(DungeonDataTest, SetLevelStaysWithinOneAndTheTopLevel) {
    const struct { std::int64_t asked, level; } cases[] = {{2, 2}, {9, 3}, {0, 1}, {-4, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        DungeonData d = dungeon(-100, 50, 3);
        d.set_level(c.asked);
        EXPECT_EQ(d.current_level, c.level);
        // Follows the level after limiting, not the one asked for: asking for 9 gives level 3, a
        // cost of -600 and a reward of 300.
        EXPECT_EQ(d.need_cost, -100 * c.level * 2);
        EXPECT_EQ(d.reward_value, 50 * c.level * 2);
    }
}

class DungeonRewardTest : public MasterTest {};

TEST_F(DungeonRewardTest, TheRewardIsTheCurrentLevelsAmountWithItsPopup) {
    DungeonData d = dungeon(-100, 50, 3);
    d.next_level();
    d.next_level();  // level 3: 150
    d.get_reward();
    // Level 3 was reached by steps, so the payout is 50 times 3 and not the doubled 300 that
    // set_level(3) would give.
    EXPECT_EQ(master->moneys()->find(std::string("white"))->to_int(), 150);
    ASSERT_EQ(recorder->popups.size(), 1u);
    EXPECT_EQ(recorder->popups[0].desc, "获得奖励：150 奉献之灰");
}
