// The spawner: its clamping setters, the records it builds from table rows, the spawn area, the generation rules
// (full field, paced and overlapping top-ups, the tower's single spawns, the empty-field check), the stage and
// tower kill counting and the clearing of the field.
#include "game/world/enemy_home.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/characters/enemy.h"
#include "game/world/world_fixture.h"

namespace {

using game::EnemyHome;
using world_test::WorldTest;

class EnemyHomeTest : public WorldTest {
protected:
    EnemyHomeTest() {
        start_world();
        // The empty-field check spawns by itself once a second; the tests of the other rules keep it out.
        home->get_check_timer()->stop();
    }

    // The maximum first, so that the minimum fits under it.
    void limits(std::int64_t min, std::int64_t max) {
        home->set_max_enemy_count(max);
        home->set_min_enemy_count(min);
    }
    void kill() { bus->enemy_die.emit(4.5); }
    std::size_t spawned() const { return enemies().size(); }
};

TEST_F(EnemyHomeTest, SettersClampAndTheMinimumIsWrittenAsStored) {
    struct Case {
        std::int64_t max_in, max_stored, min_in, min_stored;
    };
    for (const Case& c : {Case{30, 25, 3, 3}, Case{15, 15, 20, 15}, Case{25, 25, 25, 25}, Case{4, 4, 4, 4}}) {
        home->set_max_enemy_count(c.max_in);
        saver->set_data(EnemyHome::MIN_ENEMY_COUNT_KEY, std::int64_t{-1});
        home->set_min_enemy_count(c.min_in);
        EXPECT_EQ(home->get_max_enemy_count(), c.max_stored) << c.max_in;
        EXPECT_EQ(home->get_min_enemy_count(), c.min_stored) << c.min_in;
        EXPECT_EQ(saver->get_data(EnemyHome::MIN_ENEMY_COUNT_KEY).to_int(), c.min_stored) << c.min_in;
    }
}

TEST_F(EnemyHomeTest, ALevelUpAtTheMaximumKeepsTheMinimumButStillWritesIt) {
    limits(15, 15);
    saver->set_data(EnemyHome::MIN_ENEMY_COUNT_KEY, std::int64_t{0});
    bus->player_level_up.emit();
    EXPECT_EQ(home->get_min_enemy_count(), 15);
    EXPECT_EQ(saver->get_data(EnemyHome::MIN_ENEMY_COUNT_KEY).to_int(), 15);

    limits(3, 15);
    bus->player_level_up.emit();
    EXPECT_EQ(home->get_min_enemy_count(), 4);
}

TEST_F(EnemyHomeTest, TheLoadRestoresTheSlotsMinimumUnderTheNewMaximum) {
    // The load's rework sets the limits of the loaded stage (1: minimum 1, maximum 5) and writes that minimum
    // before the spawner reads its key; what the slot holds still comes back.
    master->current_save_slot.set("slot1");
    for (const auto& [stored, restored] : {std::pair{4, 4}, std::pair{12, 5}}) {
        saver->set_data(EnemyHome::MIN_ENEMY_COUNT_KEY, std::int64_t{stored});
        ASSERT_TRUE(saver->save("slot1"));
        ASSERT_EQ(saver->load_save("slot1"), game::LoadResult::OK);
        bus->load_save.emit();
        EXPECT_EQ(home->get_max_enemy_count(), 5);
        EXPECT_EQ(home->get_min_enemy_count(), restored) << stored;
    }
}

TEST_F(EnemyHomeTest, RecordsFromBothEnemyTables) {
    const auto& enemy = *master->enemys().begin()->second;
    const auto table = EnemyHome::enemy_data(enemy, 1);
    EXPECT_EQ(table->name(), enemy.name);
    EXPECT_DOUBLE_EQ(table->max_hp(), enemy.hp);
    EXPECT_DOUBLE_EQ(table->hp(), enemy.hp);  // the cap came first
    EXPECT_DOUBLE_EQ(table->atk_cd(), std::max(enemy.base_atk_cd, 0.2));
    EXPECT_DOUBLE_EQ(table->attack_interval(), enemy.base_atk_cd);  // the strike timer's period
    EXPECT_EQ(table->vision(), static_cast<std::int64_t>(enemy.base_vision));
    EXPECT_DOUBLE_EQ(table->atk_range(), enemy.base_atk_range);
    EXPECT_DOUBLE_EQ(table->damage(), enemy.base_damage);
    EXPECT_DOUBLE_EQ(table->frost_resistance(), enemy.frost_resistance);
    EXPECT_DOUBLE_EQ(table->speed(), enemy.speed);

    const auto& boss = *master->dungeon_enemys().begin()->second;
    const auto dungeon = EnemyHome::enemy_data(boss);
    EXPECT_EQ(dungeon->name(), boss.name);
    EXPECT_DOUBLE_EQ(dungeon->hp(), boss.hp);
    EXPECT_DOUBLE_EQ(dungeon->atk_cd(), game::CharacterData().atk_cd());  // that table has no cooldown
    EXPECT_DOUBLE_EQ(dungeon->toxic_damage(), boss.toxic_damage);
}

TEST_F(EnemyHomeTest, TableEnemiesGrowWithTheStageAndStartFull) {
    const auto& enemy = *master->enemys().begin()->second;
    struct Case {
        std::int64_t stage;
        double factor;
    };
    // At the anchors, geometrically between them, before the first and beyond the last.
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{2, std::sqrt(6.0)}, Case{10, 260},
                         Case{11, std::sqrt(260.0 * 340)}, Case{30, 2250}, Case{32, 2250 * 1.05 * 1.05}}) {
        const auto record = EnemyHome::enemy_data(enemy, c.stage);
        EXPECT_NEAR(record->max_hp(), enemy.hp * c.factor, 1e-6 * enemy.hp * c.factor) << c.stage;
        EXPECT_DOUBLE_EQ(record->hp(), record->max_hp()) << c.stage;
        EXPECT_DOUBLE_EQ(record->damage(), enemy.base_damage) << c.stage;
    }
}

TEST_F(EnemyHomeTest, RandomPositionsCoverTheSpawnAreaOfTheMarkers) {
    double min_x = 1e9, max_x = -1e9, min_y = 1e9, max_y = -1e9;
    for (int i = 0; i < 400; ++i) {
        const engine::Vec2 p = home->get_random_pos();
        min_x = std::min(min_x, p.x), max_x = std::max(max_x, p.x);
        min_y = std::min(min_y, p.y), max_y = std::max(max_y, p.y);
    }
    EXPECT_GE(min_x, 400);
    EXPECT_LE(max_x, 2840);
    EXPECT_GE(min_y, 600);
    EXPECT_LE(max_y, 5160);
    EXPECT_LT(min_x, 600);
    EXPECT_GT(max_x, 2640);
    EXPECT_LT(min_y, 1000);
    EXPECT_GT(max_y, 4760);
}

TEST_F(EnemyHomeTest, TableSpawnsJoinAtTheEndOfTheFrameWithTheirRowInTheArea) {
    limits(1, 25);
    const auto& [id, row] = *master->enemys().rbegin();
    home->spawn_a_enemy_by_id(id);
    EXPECT_EQ(spawned(), 0u);
    frames(1);
    ASSERT_EQ(spawned(), 1u);
    const game::Enemy* enemy = enemies().front();
    EXPECT_EQ(enemy->get_skin_name(), row->skin_name);
    ASSERT_NE(enemy->get_seted_data(), nullptr);
    EXPECT_EQ(enemy->get_seted_data()->name(), row->name);
    EXPECT_FALSE(enemy->get_send_signal_on_ready());
    const engine::Vec2 p = enemy->get_global_position();
    EXPECT_TRUE(p.x >= 400 && p.x <= 2840 && p.y >= 600 && p.y <= 5160) << p.x << ", " << p.y;

    home->spawn_a_enemy_by_id(-5);  // no such row
    frames(1);
    EXPECT_EQ(spawned(), 1u);
}

TEST_F(EnemyHomeTest, TheSpawnEventBringsAnAnnouncedPlainEnemy) {
    bus->spawn_a_enemy.emit();
    frames(1);
    ASSERT_EQ(spawned(), 1u);
    EXPECT_TRUE(enemies().front()->get_send_signal_on_ready());
    EXPECT_EQ(enemies().front()->get_seted_data(), nullptr);  // the prefab's own stats
}

TEST_F(EnemyHomeTest, AFullFieldRefusesEverySpawnButTheDungeonEnemy) {
    limits(1, 3);
    add_stand_ins(3);
    home->spawn_a_enemy();
    home->spawn_a_enemy_by_id(master->enemys().begin()->first);
    home->gen_a_enemy();
    frames(40);
    EXPECT_EQ(spawned(), 0u);

    home->spawn_a_special_enemy({}, master->dungeon_enemys().begin()->first);
    frames(1);
    EXPECT_EQ(spawned(), 1u);
}

TEST_F(EnemyHomeTest, TheDyingEnemyIsStillCountedWhenItsDeathGenerates) {
    add_stand_ins(25);
    ASSERT_EQ(home->get_max_enemy_count(), 25);
    home->get_children().back()->queue_free();  // the one that died leaves at the end of the frame
    kill();
    frames(60);
    EXPECT_EQ(spawned(), 0u);
    EXPECT_EQ(home->enemy_count(), 24);
}

TEST_F(EnemyHomeTest, AboveTheMinimumOneTableEnemyComesAtOnce) {
    limits(2, 10);
    add_stand_ins(3);
    kill();
    frames(1);
    EXPECT_EQ(spawned(), 1u);
    ASSERT_NE(enemies().front()->get_seted_data(), nullptr);
}

TEST_F(EnemyHomeTest, BelowTheMinimumTheTopUpIsPacedByTheSpawnTimer) {
    limits(3, 10);
    kill();
    const int period = 30;  // the pacing timer's 0.5 s
    frames(period - 1);
    EXPECT_EQ(spawned(), 0u);
    frames(1);
    EXPECT_EQ(spawned(), 1u);
    frames(period - 1);
    EXPECT_EQ(spawned(), 1u);
    frames(1);
    EXPECT_EQ(spawned(), 2u);
    frames(period);
    EXPECT_EQ(spawned(), 3u);
    frames(3 * period);
    EXPECT_EQ(spawned(), 3u);
}

TEST_F(EnemyHomeTest, OverlappingTopUpsShareTheRestartedTimerAndEachSpawnChecksTheMaximum) {
    limits(3, 3);
    kill();
    frames(18);  // 0.3 s into the first wait
    kill();      // a second top-up of 3 restarts the wait for both
    frames(29);
    EXPECT_EQ(spawned(), 0u);
    frames(1);  // 0.8 s: both spawn
    EXPECT_EQ(spawned(), 2u);
    frames(30);  // one more fits, the other finds the field full
    EXPECT_EQ(spawned(), 3u);
    frames(120);
    EXPECT_EQ(spawned(), 3u);
}

TEST_F(EnemyHomeTest, ClearingTheFieldDoesNotCancelAWaitingTopUp) {
    limits(2, 10);
    kill();
    home->kill_all_enemy();
    frames(30);
    EXPECT_EQ(spawned(), 1u);
    home->kill_all_enemy();
    frames(1);
    EXPECT_EQ(spawned(), 0u);
    frames(29);
    EXPECT_EQ(spawned(), 1u);
}

TEST_F(EnemyHomeTest, InTheTowerOneEnemyComesAtOnceWithoutATopUp) {
    master->current_location.set(game::Const::LOCATIONS::TOWER);
    limits(3, 10);
    kill();
    frames(1);
    EXPECT_EQ(spawned(), 1u);
    frames(120);
    EXPECT_EQ(spawned(), 1u);
}

TEST_F(EnemyHomeTest, TheEmptyFieldCheckSpawnsAPlainEnemyEverySecondTheFieldIsEmpty) {
    home->get_check_timer()->start();
    frames(59);
    EXPECT_EQ(spawned(), 0u);
    frames(1);
    ASSERT_EQ(spawned(), 1u);
    EXPECT_FALSE(enemies().front()->get_send_signal_on_ready());
    EXPECT_EQ(enemies().front()->get_seted_data(), nullptr);
    frames(120);
    EXPECT_EQ(spawned(), 1u);  // not empty any more
}

TEST_F(EnemyHomeTest, StageKillsMeetingTheQuotaCompleteTheStage) {
    add_stand_ins(25);  // nothing spawns
    ASSERT_EQ(home->need_killed_enemys, 30);
    for (int i = 0; i < 29; ++i) kill();
    EXPECT_EQ(master->next_level_need_kill_count(), 1);
    EXPECT_EQ(log->count("completed_level"), 0);
    kill();
    EXPECT_EQ(log->count("completed_level"), 1);
    EXPECT_EQ(home->killed_enemys, 0);
    EXPECT_EQ(home->need_killed_enemys, 30);  // the minimum of stage 1
    EXPECT_EQ(master->current_level(), 2);
}

TEST_F(EnemyHomeTest, TheKillThatCompletesTheStageStillGeneratesUnderTheOldLimits) {
    master->current_level.set(4);
    add_stand_ins(3);  // above the old minimum 1, below the next stage's 5
    home->killed_enemys = home->need_killed_enemys - 1;
    kill();
    EXPECT_EQ(master->current_level(), 5);
    EXPECT_EQ(home->get_min_enemy_count(), 5);
    frames(1);
    EXPECT_EQ(spawned(), 1u);  // one at once, not a paced top-up
}

TEST_F(EnemyHomeTest, TowerFloorsNeedTenKillsMoreEachAndTwentyFromFloorFifty) {
    struct Case {
        std::int64_t floor, all;
    };
    for (const Case& c : {Case{1, 10}, Case{2, 20}, Case{49, 490}, Case{50, 1000}, Case{51, 1020}}) {
        master->current_tower_level.set(c.floor);
        home->update_tower_enemys();
        EXPECT_EQ(home->current_tower_all_enemy_count, c.all) << c.floor;
    }

    add_stand_ins(25);
    master->current_location.set(game::Const::LOCATIONS::TOWER);
    master->current_tower_level.set(49);
    home->update_tower_enemys();
    home->current_tower_killed_enemy_count = 489;
    kill();
    EXPECT_EQ(master->current_tower_level(), 50);
    EXPECT_EQ(home->current_tower_all_enemy_count, 1000);
    for (int i = 0; i < 509; ++i) kill();
    EXPECT_EQ(master->current_tower_level(), 50);
    EXPECT_EQ(master->need_kill_enemys_to_next_tower(), 1);
    kill();
    EXPECT_EQ(master->current_tower_level(), 51);
    EXPECT_EQ(home->current_tower_all_enemy_count, 1020);
    EXPECT_EQ(log->count("go_to_next_tower_level"), 2);
    EXPECT_EQ(home->killed_enemys, 0);  // tower kills never count for the stage
}

TEST_F(EnemyHomeTest, ClimbingClearsTheFieldAndStartsTheFloorAndLeavingZeroesTheCounters) {
    add_stand_ins(4);
    master->current_tower_level.set(3);
    bus->start_climb_tower.emit();
    EXPECT_EQ(wanted_music(), music_file("BattleBgm"));
    EXPECT_EQ(home->current_tower_all_enemy_count, 30);
    frames(1);
    EXPECT_EQ(home->enemy_count(), 1);  // the stand-ins went; one table enemy came
    EXPECT_EQ(spawned(), 1u);

    kill();
    bus->exit_tower.emit();
    EXPECT_EQ(home->current_tower_all_enemy_count, 0);
    EXPECT_EQ(home->current_tower_killed_enemy_count, 0);
}

TEST_F(EnemyHomeTest, ClearingTheFieldNeverCountsAKill) {
    limits(1, 25);
    add_stand_ins(5);
    home->spawn_a_enemy_by_id(master->enemys().begin()->first);
    frames(1);
    std::vector<double> deaths;
    bus->enemy_die.connect(*log, [&deaths](double xp) { deaths.push_back(xp); });
    bus->kill_alll_enenmy.emit();
    EXPECT_EQ(home->enemy_count(), 6);  // gone at the end of the frame
    frames(1);
    EXPECT_EQ(home->get_child_count(), 2u);  // only the two timers stay
    EXPECT_TRUE(deaths.empty());
    EXPECT_EQ(home->killed_enemys, 0);
}

}  // namespace
