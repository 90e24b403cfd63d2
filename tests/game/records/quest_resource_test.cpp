/*
 * Checks how a quest turns event bus signals into progress, when it reports that it can be
 * completed, what completing it pays out, and that it survives a save. One helper builds the
 * quests and ties their two signals to counters in the fixture, so all quests of a test share
 * those counters. Tests that drive a quest from the bus call connect_signals first; each emission
 * then moves current_value, which raises value_changed and, at or above the target, can_completed.
 * The save test goes through a real save and load and compares the rebuilt quest with the
 * original.
 */
#include "game/records/quest_resource.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/records/dungeon_data.h"
#include "game/rewards/master_fixture.h"

using game::QuestResource;
using QuestType = QuestResource::QUEST_TYPE;
using rewards_test::MasterTest;

namespace {

class QuestResourceTest : public MasterTest {
protected:
    // Returns a quest that is not yet listening to the bus; a test that emits events has to call
    // connect_signals itself. The recorder serves as listener for both counters.
    std::shared_ptr<QuestResource> quest(QuestType type, std::int64_t need) {
        auto q = std::make_shared<QuestResource>();
        q->id = 1;
        q->name = "任务";
        q->type = type;
        q->need_value = need;
        q->value_changed.connect(*recorder, [this] { ++changed; });
        q->can_completed.connect(*recorder, [this] { ++completable; });
        return q;
    }

    // Sums over every quest the test has built. The framework makes a new fixture for each test,
    // so both start at 0.
    int changed = 0;
    int completable = 0;
};

}  // namespace

// All quests stay connected while the signals are raised one after another, so each step checks
// every type against every signal so far. After raised = 2 (LEVEL_UP), quests 0 to 2 must read 1
// and the rest 0; a quest that also heard a foreign signal would read 2, or 1 too early.
TEST_F(QuestResourceTest, EachTypeCountsItsOwnSignalAndNoOther) {
    using Raise = std::function<void(game::EventBus&)>;
    const struct {
        QuestType type;
        Raise raise;
    } cases[] = {
        {QuestType::KILL_ENEMY, [](game::EventBus& b) { b.enemy_die.emit(12.5); }},
        {QuestType::ENHANCE_QUIPMENT, [](game::EventBus& b) { b.enhance_a_equipment.emit(); }},
        {QuestType::LEVEL_UP, [](game::EventBus& b) { b.player_level_up.emit(); }},
        {QuestType::BATTLE_DUNGEON,
         [](game::EventBus& b) { b.enter_dungeon.emit(std::make_shared<game::DungeonData>()); }},
        {QuestType::BATTLE_DUNGEON_AND_SUCCESS, [](game::EventBus& b) { b.enter_dungeon_and_success.emit(); }},
        {QuestType::GACHA, [](game::EventBus& b) { b.gacha_pull_1.emit(); }},
        {QuestType::CLIMB_TOWER, [](game::EventBus& b) { b.start_climb_tower.emit(); }},
        {QuestType::RECYCLE_EQUIPMENT, [](game::EventBus& b) { b.recycle_equipment.emit(); }},
        {QuestType::GET_GOLD_EQUIPMENT, [](game::EventBus& b) { b.player_getd_gold_equipment.emit(); }},
        {QuestType::USE_HP_POTION, [](game::EventBus& b) { b.use_hp_potion.emit(); }},
        {QuestType::USE_MP_POTION, [](game::EventBus& b) { b.use_mp_potion.emit(); }},
    };
    std::vector<std::shared_ptr<QuestResource>> quests;
    for (const auto& c : cases) {
        // The target of 5 lies above the single count each quest gets, so none reaches its target
        // during the sweep.
        quests.push_back(quest(c.type, 5));
        quests.back()->connect_signals();
    }
    for (std::size_t raised = 0; raised < std::size(cases); ++raised) {
        cases[raised].raise(*bus);
        for (std::size_t i = 0; i < quests.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "raised " << raised << ", quest " << i);
            EXPECT_EQ(quests[i]->current_value(), i <= raised ? 1 : 0);
        }
    }
}

TEST_F(QuestResourceTest, AKillQuestBecomesCompletableAtItsTargetAndGoesOnCounting) {
    auto q = quest(QuestType::KILL_ENEMY, 30);
    q->connect_signals();
    EXPECT_EQ(changed, 1);  // connecting refreshes its watchers
    // Stops one short of the target: 29 of 30 must not raise can_completed.
    for (int i = 0; i < 29; ++i) bus->enemy_die.emit(1.0);
    EXPECT_FALSE(q->can_complete());
    EXPECT_EQ(completable, 0);

    bus->enemy_die.emit(1.0);
    EXPECT_TRUE(q->can_complete());
    EXPECT_EQ(completable, 1);

    bus->enemy_die.emit(1.0);
    // The count is not clamped to need_value, so the 31st kill is stored as 31.
    EXPECT_EQ(q->current_value(), 31);
    EXPECT_TRUE(q->can_complete());
    // can_completed is raised again for each count at or past the target, here at 30 and at 31, so
    // listeners must cope with repeats.
    EXPECT_EQ(completable, 2);
    // One refresh from connecting plus 31 kills.
    EXPECT_EQ(changed, 32);
}

TEST_F(QuestResourceTest, ConnectingAgainDoesNotCountTwice) {
    auto kill = quest(QuestType::KILL_ENEMY, 3);
    auto tower = quest(QuestType::CLIMB_TOWER, 3);
    // The second round must not leave a second subscription behind. If it did, one kill would
    // count as 2 and the climb as 6.
    for (int i = 0; i < 2; ++i) {
        kill->connect_signals();
        tower->connect_signals();
    }
    bus->enemy_die.emit(1.0);
    // A climb: its start and two floors.
    bus->start_climb_tower.emit();
    // A tower quest listens to two signals, the start and each next floor, giving 1 + 2 = 3.
    bus->go_to_next_tower_level.emit();
    bus->go_to_next_tower_level.emit();
    EXPECT_EQ(kill->current_value(), 1);
    EXPECT_EQ(tower->current_value(), 3);
}

TEST_F(QuestResourceTest, AGachaQuestCountsEveryDrawOfATenDraw) {
    auto q = quest(QuestType::GACHA, 10);
    q->connect_signals();
    // The ten draw is played as ten separate gacha_pull_1 emissions, and the target of 10 is met
    // only if each adds one.
    for (int i = 0; i < 10; ++i) bus->gacha_pull_1.emit();
    EXPECT_TRUE(q->can_complete());
}

TEST_F(QuestResourceTest, AssigningTheCountByNameRunsTheSameRule) {
    auto q = quest(QuestType::KILL_ENEMY, 2);
    // Assigning by name runs through the setter, so reaching 2 of 2 raises both signals without
    // any bus connection.
    ASSERT_TRUE(q->set("current_value", 2));
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(completable, 1);
    // Copies and loads restore a state: no signal.
    ASSERT_TRUE(q->set_raw("current_value", 5));
    EXPECT_EQ(q->current_value(), 5);
    EXPECT_EQ(changed, 1);
}

TEST_F(QuestResourceTest, CompletingPlaysTheSoundMarksItDoneAndGrantsTheRewardWithItsPopup) {
    auto q = quest(QuestType::KILL_ENEMY, 1);
    q->reward = std::make_shared<game::Reward>(game::Reward::REWARD_TYPE::GACHA_MONEY, 2);
    // The count is still 0 of 1 here: complete() does not test the target itself.
    q->complete();
    EXPECT_TRUE(q->done);
    EXPECT_EQ(master->gacha_money(), 2);
    ASSERT_EQ(recorder->popups.size(), 1u);
    EXPECT_EQ(recorder->popups[0].desc, "获得奖励：2 神恩石");
    const auto& sound = services.get<game::SoundManager>();
    ASSERT_EQ(sounds.size(), 2u);
    // The popup sound comes before the reward sound. Both expected names go through file_for, so
    // the test does not depend on how paths are mapped.
    EXPECT_EQ(sounds[0].file, sound.file_for("Assets/Sounds/PopUp.mp3"));
    EXPECT_EQ(sounds[1].file, sound.file_for("Assets/Sounds/Sfx/CollectReward.ogg"));

    // A quest without a reward still completes.
    auto bare = quest(QuestType::KILL_ENEMY, 0);
    bare->complete();
    EXPECT_TRUE(bare->done);
    // Still the one popup from the first quest: without a reward none is opened.
    EXPECT_EQ(recorder->popups.size(), 1u);
}

TEST_F(QuestResourceTest, TheWholeQuestComesBackFromASave) {
    auto q = quest(QuestType::CLIMB_TOWER, 8);
    q->name = "爬塔 8 层";
    q->reward = std::make_shared<game::Reward>(game::Reward::REWARD_TYPE::COINS, 300);
    q->set_current_value(3);
    q->done = true;
    saver->set_data("quest_current_quest", q);
    ASSERT_TRUE(saver->save(saver->save_path()));
    ASSERT_EQ(saver->load_save(saver->save_path()), game::LoadResult::OK);

    const auto loaded = saver->get_data("quest_current_quest").as<QuestResource>();
    ASSERT_TRUE(loaded);
    // A different object proves that the quest was rebuilt from the file and is not the instance
    // handed to set_data.
    EXPECT_NE(loaded, q);
    EXPECT_EQ(loaded->name, "爬塔 8 层");
    EXPECT_EQ(loaded->type, QuestType::CLIMB_TOWER);
    EXPECT_EQ(loaded->need_value, 8);
    EXPECT_EQ(loaded->current_value(), 3);
    EXPECT_TRUE(loaded->done);
    ASSERT_TRUE(loaded->reward);
    EXPECT_EQ(loaded->reward->type, game::Reward::REWARD_TYPE::COINS);
    EXPECT_EQ(loaded->reward->reward_value, 300);
}
