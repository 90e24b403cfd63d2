// Master's row factories: every field copied from its row, the paths built around the row's names, and the
// random factories drawing within their ranges.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "game/records/dungeon_data.h"
#include "game/records/friend_data.h"
#include "game/records/gacha_pool.h"
#include "game/records/quest_resource.h"
#include "game/records/wheather_data.h"
#include "game/rewards/goods.h"
#include "game/rewards/master_fixture.h"
#include "game/tessel/tessel_ability.h"
#include "game/tessel/tessel_base_buff.h"

using game::Reward;
using Type = Reward::REWARD_TYPE;
using table_fixtures::Json;

namespace {

// Starts from the valid tables and adds what these tests need: a friend row with distinct stats, a
// second random quest and a second modification on the first buff.
table_fixtures::TableSet factory_tables() {
    auto t = table_fixtures::valid_tables();
    t["friends_tbfriends"][0].update({{"hp", 500.0},
                                      {"base_vision", 450.0},
                                      {"base_atk_range", 60.0},
                                      {"base_damage", 12.5},
                                      {"fire_damage", 1.0},
                                      {"frost_damage", 2.0},
                                      {"toxic_damage", 3.0},
                                      {"light_damage", 4.0},
                                      {"fire_resistance", 0.1},
                                      {"frost_resistance", 0.2},
                                      {"toxic_resistance", 0.3},
                                      {"light_resistance", 0.4},
                                      {"speed", 950.0}});
    // Quest 2 has ranges whose ends are equal, which makes its target and reward predictable, and
    // a text with the placeholder twice, which shows whether all of them are filled.
    t["allquests_tballquests"].push_back({{"id", 2},
                                          {"desc", "击杀 {s} 个敌人，共 {s} 个"},
                                          {"type", 2},
                                          {"quest_value_range", {5, 5}},
                                          {"reward_list", {Json{{"type", 11}, {"reward_value", {3, 3}}}}}});
    // Appended after the modification already in the row, so the buff test can check the order of
    // the two.
    t["abilitybuffs_tbabilitybuffs"][0]["compute_values"].push_back(
        {{"id", "d"}, {"type", 3}, {"value", 25.0}, {"formual", "x*2"}, {"target_property", "max_hp"}});
    return t;
}

class MasterFactoriesTest : public rewards_test::MasterTest {
protected:
    MasterFactoriesTest() : MasterTest(factory_tables()) {}
};

// Compares type, value and weight entry by entry, in order. The size is asserted first because the
// loop indexes both lists; a failed assert leaves only this helper, and the calling test goes on.
void expect_rewards(const std::vector<game::RewardPtr>& rewards,
                    const std::vector<std::tuple<Type, std::int64_t, double>>& expected) {
    ASSERT_EQ(rewards.size(), expected.size());
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rewards[i]->type, std::get<0>(expected[i]));
        EXPECT_EQ(rewards[i]->reward_value, std::get<1>(expected[i]));
        EXPECT_EQ(rewards[i]->weight, std::get<2>(expected[i]));
    }
}

}  // namespace

TEST_F(MasterFactoriesTest, AbilityCopiesItsRowAndPlacesIconAndScene) {
    const auto a = master->get_ability_by_id(4003);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->id, 4003);
    EXPECT_EQ(a->name, "技能");
    EXPECT_EQ(a->desc, "说明");
    EXPECT_EQ(a->cooldown, 5.0);
    EXPECT_EQ(a->casting_time, 0.0);
    EXPECT_EQ(a->running_time, 3.0);
    EXPECT_FALSE(a->global);
    EXPECT_EQ(a->cost, 100);
    EXPECT_EQ(a->cost_type, game::TesselAbility::COST_TYPE::MAGIC);
    EXPECT_EQ(a->cost_value, 10.0);
    EXPECT_EQ(a->icon_path, "Assets/Texture/Icons/Skills/skill.png");
    // The scene path carries no extension, unlike the icon path, in keeping with how the catalogue
    // names prefabs.
    EXPECT_EQ(a->scene, "Scene/Perfabs/Abilitys/FlamingMeteor");
    // The first ability is still held, so a different pointer means that each call builds a new
    // object and a change to one does not reach the other.
    EXPECT_NE(master->get_ability_by_id(4003), a);
}

TEST_F(MasterFactoriesTest, RandomAbilitiesComeFromTheLevelUpRangeOnly) {
    std::set<std::int64_t> seen;
    // With eight ids equally likely, 400 draws practically never miss one. Comparing whole sets
    // catches both an id outside 4002 to 4009 and one that is never drawn.
    for (int i = 0; i < 400; ++i) seen.insert(master->get_random_ability()->id);
    std::set<std::int64_t> all;
    for (std::int64_t id = 4002; id <= 4009; ++id) all.insert(id);
    EXPECT_EQ(seen, all);
}

TEST_F(MasterFactoriesTest, BuffsCopyTimingAndEveryModificationInOrder) {
    const auto buff = master->get_buff_by_id(1001);
    ASSERT_TRUE(buff);
    EXPECT_EQ(buff->name, "增伤");
    EXPECT_EQ(buff->desc, "伤害提高");
    EXPECT_TRUE(buff->infinite);
    EXPECT_FALSE(buff->repeat);
    const auto values = buff->compute_value_list();
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0]->target_property, "damage");
    EXPECT_EQ(values[0]->value, 0.1);
    EXPECT_EQ(values[1]->id, "d");
    // The row stores the number 3, which the factory turns into this enum value.
    EXPECT_EQ(values[1]->type, game::TesselConst::COMPUTE_TYPE::COMPLEX_INCREASE);
    EXPECT_EQ(values[1]->value, 25.0);
    EXPECT_EQ(values[1]->formual, "x*2");
    EXPECT_EQ(values[1]->target_property, "max_hp");
}

TEST_F(MasterFactoriesTest, TalentBuffsTakeTheOffsetForEveryValueAndNoText) {
    const auto buff = master->get_talent_buff_by_id(2501, 0.75);
    ASSERT_TRUE(buff);
    // The placeholder stays in the name as it is in the row; the offset goes only into the values.
    // Random quests differ here, since their text is filled when they are drawn.
    EXPECT_EQ(buff->name, "力量 +{s}");
    EXPECT_EQ(buff->desc, "");
    const auto values = buff->compute_value_list();
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0]->value, 0.75);
    EXPECT_EQ(values[0]->target_property, "strength");
}

TEST_F(MasterFactoriesTest, FriendStatsComeFromTheRowWithFullHealth) {
    const auto f = master->get_friend_data_by_id(8001);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->id, 8001);
    EXPECT_EQ(f->name, "剑士");
    EXPECT_EQ(f->icon_path, "Assets/Texture/Icons/FriendsIcon/knight.png");
    EXPECT_EQ(f->skin_name, "Knight");
    EXPECT_EQ(f->quality, game::Const::FRIEND_QUALITY::SR);
    EXPECT_EQ(f->need_pole, game::Const::MONEY_TYPE::BOOK_SWORD);
    EXPECT_EQ(f->memory(), 0);
    // The reference is valid only while f keeps the record alive.
    const game::CharacterData& c = *f->character_data;
    // The row has a single hp of 500, which sets both the maximum and the current health.
    EXPECT_EQ(c.max_hp(), 500);
    EXPECT_EQ(c.hp(), 500);
    EXPECT_EQ(c.vision(), 450);
    EXPECT_EQ(c.atk_range(), 60);
    EXPECT_EQ(c.damage(), 12.5);
    // The eight elemental numbers all differ, so a factory that crossed two columns would fail on
    // one of these lines.
    EXPECT_EQ(c.fire_damage(), 1.0);
    EXPECT_EQ(c.frost_damage(), 2.0);
    EXPECT_EQ(c.toxic_damage(), 3.0);
    EXPECT_EQ(c.light_damage(), 4.0);
    EXPECT_EQ(c.fire_resistance(), 0.1);
    EXPECT_EQ(c.frost_resistance(), 0.2);
    EXPECT_EQ(c.toxic_resistance(), 0.3);
    EXPECT_EQ(c.light_resistance(), 0.4);
    EXPECT_EQ(c.speed(), 950);
    EXPECT_EQ(c.level(), 1);
    EXPECT_EQ(c.defense(), 0);
}

TEST_F(MasterFactoriesTest, DungeonsOpenAtLevelOne) {
    const auto d = master->get_dungeon_by_id(9001);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->id, 9001);
    EXPECT_EQ(d->name, "地牢");
    EXPECT_EQ(d->enemy_id, 6501);
    EXPECT_EQ(d->wheather_id, 7001);
    EXPECT_EQ(d->reward_type, Type::MONEY_WHITE);
    EXPECT_EQ(d->max_level, 3);
    EXPECT_EQ(d->base_cost, -100);
    EXPECT_EQ(d->base_reward, 50);
    EXPECT_EQ(d->current_level, 1);
    // Costs are negative amounts. At level 1 both figures are twice their base: -100 becomes -200,
    // and the reward of 50 becomes 100.
    EXPECT_EQ(d->need_cost, -200);
    EXPECT_EQ(d->reward_value, 100);
    EXPECT_EQ(d->icon_path, "Assets/Texture/Images/dungeon.png");
}

TEST_F(MasterFactoriesTest, ChainQuestsCopyTheirRowAndReward) {
    const auto q = master->get_quest_by_id(5002);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->id, 5002);
    EXPECT_EQ(q->name, "击杀敌人");
    EXPECT_EQ(q->type, game::QuestResource::QUEST_TYPE::KILL_ENEMY);
    EXPECT_EQ(q->need_value, 30);
    // A new quest starts with no progress and not done, whatever its target.
    EXPECT_EQ(q->current_value(), 0);
    EXPECT_FALSE(q->done);
    ASSERT_TRUE(q->reward);
    EXPECT_EQ(q->reward->type, Type::COINS);
    EXPECT_EQ(q->reward->reward_value, 100);
}

// Draws 300 quests and sorts them by id: quest 2 must match exactly, while quest 1 is checked
// against its ranges.
TEST_F(MasterFactoriesTest, RandomQuestsDrawTheirRowTargetAndRewardWithinTheRanges) {
    bool fixed_seen = false;
    std::set<std::int64_t> targets;
    for (int i = 0; i < 300; ++i) {
        const auto q = master->get_random_quest();
        ASSERT_TRUE(q);
        ASSERT_TRUE(q->reward);
        if (q->id == 2) {
            // A fixed range gives its one value, and every placeholder shows it.
            fixed_seen = true;
            EXPECT_EQ(q->need_value, 5);
            EXPECT_EQ(q->name, "击杀 5 个敌人，共 5 个");
            // The type comes from the row's number and not from its text: 2 gives LEVEL_UP
            // although the text speaks of killing enemies.
            EXPECT_EQ(q->type, game::QuestResource::QUEST_TYPE::LEVEL_UP);
            EXPECT_EQ(q->reward->type, Type::GACHA_MONEY);
            EXPECT_EQ(q->reward->reward_value, 3);
            continue;
        }
        ASSERT_EQ(q->id, 1);
        ASSERT_GE(q->need_value, 10);
        ASSERT_LE(q->need_value, 30);
        targets.insert(q->need_value);
        // The text must show the same number as need_value, so the target is drawn once and used
        // for both.
        EXPECT_EQ(q->name, "击杀 " + std::to_string(q->need_value) + " 个敌人");
        if (q->reward->type == Type::COINS) {
            EXPECT_GE(q->reward->reward_value, 100);
            EXPECT_LE(q->reward->reward_value, 200);
        } else {
            ASSERT_EQ(q->reward->type, Type::FRIEND);
            // For a friend reward the value is a friend's id and not an amount, so it has to be
            // one of the listed ids rather than lie between two bounds.
            EXPECT_TRUE(q->reward->reward_value == 8001 || q->reward->reward_value == 8002);
        }
    }
    // Without this check the exact expectations for quest 2 could be skipped unnoticed if that row
    // were never drawn.
    EXPECT_TRUE(fixed_seen);
    // Both ends of the range are drawn.
    EXPECT_TRUE(targets.contains(10));
    EXPECT_TRUE(targets.contains(30));
}

TEST_F(MasterFactoriesTest, GachaPoolsCopyEveryEntryWithItsWeight) {
    const auto pool = master->get_gacha_pool_by_id(1001);
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->name, "常驻");
    EXPECT_EQ(pool->cover_path, "Assets/Texture/Images/GachaCover/Base.png");
    expect_rewards(pool->rewards(), {{Type::COINS, 500, 10.0}, {Type::FRIEND, 8001, 1.0}});

    // The base pool has the name and rewards of pool 1001 but no cover, so the two factories are
    // not interchangeable where a cover is shown.
    const auto base = master->get_base_gacha_pool();
    ASSERT_TRUE(base);
    EXPECT_EQ(base->name, "常驻");
    EXPECT_EQ(base->cover_path, "");
    expect_rewards(base->rewards(), {{Type::COINS, 500, 10.0}, {Type::FRIEND, 8001, 1.0}});
}

TEST_F(MasterFactoriesTest, DayAndOnlineRewardListsKeepTheDefaultWeight) {
    // The weight is 1.0 throughout, while a pool entry brings its own, such as 10.0. For MEMORY
    // the value 8001 is a friend's id.
    expect_rewards(master->get_days_reward_list_by_id(1007),
                   {{Type::COINS, 1000, 1.0}, {Type::GACHA_MONEY, 1, 1.0}, {Type::MEMORY, 8001, 1.0}});
    expect_rewards(master->get_online_reward_list_by_id(1), {{Type::GACHA_MONEY_PART, 5, 1.0}});
}

TEST_F(MasterFactoriesTest, GoodsCopyNamePriceAndReward) {
    // Goods are built from a shop row and not from an id, so the test takes the first row and
    // needs the shop table to have one.
    const auto goods = master->get_goods_by_info(*master->shops().front());
    ASSERT_TRUE(goods);
    EXPECT_EQ(goods->name, "神恩石");
    EXPECT_EQ(goods->cost_type, game::Const::MONEY_TYPE::GACHA_MONEY_PART);
    // As with dungeons, a price is a negative amount.
    EXPECT_EQ(goods->cost, -10);
    ASSERT_TRUE(goods->reward);
    EXPECT_EQ(goods->reward->type, Type::GACHA_MONEY);
    EXPECT_EQ(goods->reward->reward_value, 1);
}

TEST_F(MasterFactoriesTest, WeathersPlaceTheirPrefab) {
    const auto w = master->get_wheather_by_id(7002);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->id, 7002);
    EXPECT_EQ(w->name, "雪天");
    EXPECT_EQ(w->desc, "冰冻");
    EXPECT_EQ(w->scene_path, "Scene/Perfabs/Wheathers/SnowyDay");
}

// Each factory has its own way of saying nothing was found: those that build one object return
// null, and those that build a list return an empty one. Callers have to test for the matching
// form.
TEST_F(MasterFactoriesTest, AnIdTheTablesLackGivesNothing) {
    const std::function<bool(const game::Master&)> cases[] = {
        [](const game::Master& m) { return !m.get_ability_by_id(1); },
        [](const game::Master& m) { return !m.get_buff_by_id(1); },
        [](const game::Master& m) { return !m.get_talent_buff_by_id(1, 0.5); },
        [](const game::Master& m) { return !m.get_friend_data_by_id(1); },
        [](const game::Master& m) { return !m.get_dungeon_by_id(1); },
        [](const game::Master& m) { return !m.get_quest_by_id(1); },
        [](const game::Master& m) { return !m.get_gacha_pool_by_id(1); },
        [](const game::Master& m) { return m.get_days_reward_list_by_id(1).empty(); },
        [](const game::Master& m) { return m.get_online_reward_list_by_id(99).empty(); },
        [](const game::Master& m) { return !m.get_wheather_by_id(1); },
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The index names the failing factory, since the lambdas carry no name of their own.
        SCOPED_TRACE(i);
        EXPECT_TRUE(cases[i](*master));
    }
}

// A fixture of its own, because the tables are handed over when the base class is constructed.
class MasterFactoriesWithoutQuestsTest : public rewards_test::MasterTest {
protected:
    MasterFactoriesWithoutQuestsTest() : MasterTest(tables()) {}
    // Static because it runs as an argument to the base constructor, before there is an object to
    // call it on.
    static table_fixtures::TableSet tables() {
        auto t = table_fixtures::valid_tables();
        t["allquests_tballquests"] = Json::array();
        t["gachas_tbgachas"].erase(0);  // no pool 1001
        return t;
    }
};

TEST_F(MasterFactoriesWithoutQuestsTest, EmptyTablesGiveNoRandomQuestAndNoBasePool) {
    EXPECT_FALSE(master->get_random_quest());
    EXPECT_FALSE(master->get_base_gacha_pool());
    // Pool 1002 is still found, so the missing base pool comes from the removed row 1001 and not
    // from an empty gacha table.
    EXPECT_TRUE(master->get_gacha_pool_by_id(1002));
}
