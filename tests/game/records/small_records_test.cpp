/*
 * Checks the small data records: the caps FriendData applies on assignment, start values, deep
 * copies, and building records from their type names. The records are used directly, without a
 * fixture or services, so each test stands alone. Copies are tested twice over, by equal values
 * and by different pointers for the nested records.
 */
#include <gtest/gtest.h>

#include "engine/core/record_types.h"
#include "game/records/friend_data.h"
#include "game/records/gacha_pool.h"
#include "game/records/memory.h"
#include "game/records/small_record_types.h"
#include "game/records/wheather_data.h"
#include "game/rewards/reward_types.h"

using game::FriendData;

// memory stops at 6 and pro at 3. Each row assigns through the typed setter and by name on two
// fresh records, so both paths must give the same result: 100 is stored as 6 either way.
TEST(FriendDataTest, MemoryAndRankAreCappedOnEveryAssignment) {
    const struct {
        const char* field;
        std::int64_t assigned, stored;
    } cases[] = {
        {"memory", 5, 5}, {"memory", 6, 6}, {"memory", 7, 6}, {"memory", 100, 6},
        {"pro", 2, 2},    {"pro", 3, 3},    {"pro", 4, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.field << " = " << c.assigned);
        FriendData by_setter;
        FriendData by_name;
        // The string_view makes this a comparison of text; comparing the bare pointers would
        // compare addresses.
        if (std::string_view(c.field) == "memory")
            by_setter.set_memory(c.assigned);
        else
            by_setter.set_pro(c.assigned);
        ASSERT_TRUE(by_name.set(c.field, c.assigned));
        EXPECT_EQ(by_setter.get(c.field).to_int(), c.stored);
        EXPECT_EQ(by_name.get(c.field).to_int(), c.stored);
    }
}

TEST(FriendDataTest, StartValuesAndADeepCopyWithItsOwnStats) {
    FriendData f;
    EXPECT_EQ(f.memory(), 0);
    EXPECT_EQ(f.pro(), 0);
    EXPECT_EQ(f.need_pole, game::Const::MONEY_TYPE::BOOK_AXE);
    ASSERT_TRUE(f.character_data);

    f.name = "剑士";
    f.set_memory(4);
    f.character_data->set_max_hp(500);
    const auto copy = f.copy();
    EXPECT_EQ(copy->name, "剑士");
    EXPECT_EQ(copy->memory(), 4);
    ASSERT_TRUE(copy->character_data);
    // The nested stats must be cloned as well, or a change to the copy's max_hp would show up in
    // the source.
    EXPECT_NE(copy->character_data, f.character_data);
    EXPECT_EQ(copy->character_data->max_hp(), 500);
}

TEST(MemoryTest, BuiltWithAnOptionalTargetAndCount) {
    EXPECT_EQ(game::Memory().target_id, 0);
    EXPECT_EQ(game::Memory().num, 0);
    EXPECT_EQ(game::Memory(3).target_id, 3);
    EXPECT_EQ(game::Memory(3).num, 0);
    EXPECT_EQ(game::Memory(3, 2).num, 2);
}

TEST(GachaPoolTest, ListsItsRewardsInOrderAndCopiesThemDeeply) {
    game::GachaPool pool;
    EXPECT_TRUE(pool.rewards().empty());
    pool.add_reward(std::make_shared<game::Reward>(game::Reward::REWARD_TYPE::COINS, 500, 10.0));
    pool.add_reward(std::make_shared<game::Reward>(game::Reward::REWARD_TYPE::FRIEND, 8001, 1.0));
    const auto copy = pool.copy();
    const auto rewards = copy->rewards();
    ASSERT_EQ(rewards.size(), 2u);
    // Different pointers but the same order and values: the reward objects are cloned, not shared
    // with the source pool.
    EXPECT_NE(rewards[0], pool.rewards()[0]);
    EXPECT_EQ(rewards[0]->weight, 10.0);
    EXPECT_EQ(rewards[1]->reward_value, 8001);
}

TEST(SmallRecordTypesTest, SavesCanBuildEveryRecordByName) {
    engine::RecordTypes types;
    // Both calls fill the same registry, from which the names below are then looked up.
    game::register_small_record_types(types);
    game::register_reward_record_types(types);
    for (const char* name :
         {"FriendData", "GachaPool", "WheatherData", "Memory", "DungeonData", "QuestResource", "Reward", "Goods"}) {
        SCOPED_TRACE(name);
        const auto record = types.create(name);
        ASSERT_TRUE(record);
        // Catches a type registered under a name other than the one its own class info reports.
        EXPECT_EQ(record->class_info().name(), name);
    }
}
