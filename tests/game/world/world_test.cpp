// The world controller: its start-up order (registration, the stage-0 completion, the slot load, the pending
// ascension), the order of the stage-completion handlers and the quota that follows, map changes, entering and
// leaving a dungeon and the tower, and the companion line-up.
#include "game/world/world.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/characters/enemy.h"
#include "game/characters/friend.h"
#include "game/characters/player.h"
#include "game/field/wheather_scene.h"
#include "game/records/dungeon_data.h"
#include "game/records/friend_data.h"
#include "game/world/world_fixture.h"

namespace {

using world_test::WorldTest;

// Keys of a slot saved before the world starts; the active set is emptied afterwards, so that only the world's
// load can bring them back.
void save_slot(game::TesselSaver& saver, const std::string& slot,
               std::initializer_list<std::pair<const char*, engine::Variant>> keys) {
    // The keys go through the saver's active set, because save writes that set to the slot.
    for (const auto& [key, value] : keys) saver.set_data(key, value);
    ASSERT_TRUE(saver.save(slot));
    // Loading a slot that was never written empties the active set, so tests must not save into
    // slot3 themselves.
    ASSERT_EQ(saver.load_save("slot3"), game::LoadResult::EMPTY);
}

TEST_F(WorldTest, StartingAtStageZeroCompletesTheStageOnceAndRegisters) {
    // The stage has to be set before the start, since the start itself decides whether to complete
    // stage 0.
    master->current_level.set(0);
    start_world();
    EXPECT_EQ(master->world.get(), world);
    EXPECT_NE(master->relife_point.get(), nullptr);
    EXPECT_EQ(log->count("completed_level"), 1);
    EXPECT_EQ(master->current_level(), 1);
    EXPECT_EQ(home->get_min_enemy_count(), 1);
    EXPECT_EQ(home->get_max_enemy_count(), 5);
    EXPECT_EQ(home->need_killed_enemys, 30);  // from the minimum stage 0 ended with
    ASSERT_FALSE(log->events.empty());
    // The interface update closes the start-up, after the stage completion has changed the
    // figures.
    EXPECT_EQ(log->events.back(), "update_ui");
    // should_load was left unset, so the start raises no load.
    EXPECT_EQ(log->count("load_save"), 0);
    EXPECT_EQ(wanted_music(), music_file("BGM"));
}

TEST_F(WorldTest, StartingWithoutStageZeroOrALoadLeavesTheProgressAlone) {
    master->current_level.set(6);
    start_world();
    EXPECT_EQ(log->count("completed_level"), 0);
    EXPECT_EQ(log->count("load_save"), 0);
    EXPECT_EQ(log->count("update_ui"), 1);
    EXPECT_EQ(master->current_level(), 6);
    // 25 is the maximum the spawner starts with. The start does not apply the limits of the stage
    // by itself; a completion, a load or the rework event does.
    EXPECT_EQ(home->get_max_enemy_count(), 25);
}

TEST_F(WorldTest, ALoadingStartLoadsTheSlotBeforeRaisingTheLoadAndKeepsTheQuota) {
    save_slot(*saver, "slot2",
              {{"current_level", std::int64_t{7}},
               {"coins", std::int64_t{4321}},
               {game::EnemyHome::MIN_ENEMY_COUNT_KEY, std::int64_t{9}}});
    // The listener is connected before the start and notes whether the slot's keys are already
    // back at the moment the event is raised.
    bool loaded_before_the_event = false;
    bus->load_save.connect(*log, [&] { loaded_before_the_event = saver->has_key("coins"); });
    // Stage 0 and a requested load are combined on purpose, so that the start has to do both and
    // their order shows.
    master->current_level.set(0);
    master->should_load.set(true);
    master->current_save_slot.set("slot2");
    start_world();

    const auto first_load = std::find(log->events.begin(), log->events.end(), "load_save");
    // Without this check a missing load would leave the iterator at the end, and the count below
    // would cover the whole log.
    ASSERT_NE(first_load, log->events.end());
    // The stage-0 completion comes before the load, so the loaded stage 7 replaces its result
    // instead of being raised to 8.
    EXPECT_EQ(std::count(log->events.begin(), first_load, "completed_level"), 1);
    EXPECT_EQ(log->count("load_save"), 1);
    EXPECT_TRUE(loaded_before_the_event);
    // The request is used up by the start that serves it.
    EXPECT_FALSE(master->should_load());
    EXPECT_EQ(master->coins(), 4321);
    EXPECT_EQ(master->current_level(), 7);
    // The load's rework set the limits of stage 7, then the spawner restored its own minimum.
    EXPECT_EQ(home->get_max_enemy_count(), 25);
    // The slot's 9 wins over the 7 that the stage would give, and it fits under the maximum of 25.
    EXPECT_EQ(home->get_min_enemy_count(), 9);
    // The quota still dates from the stage-0 completion. Had the load worked it out again at 30
    // kills per minimum enemy, it would be 210 or 270.
    EXPECT_EQ(home->need_killed_enemys, 30);
}

TEST_F(WorldTest, APendingAscensionIsAppliedAfterTheLoad) {
    // The slot holds an advanced run, with stage 12, 999 coins and a minimum of 20, so anything
    // the ascension fails to reset stands out.
    save_slot(*saver, "slot1",
              {{"flyed_just_now", true},
               {"fly_count", std::int64_t{2}},
               {"current_level", std::int64_t{12}},
               {"coins", std::int64_t{999}},
               {game::EnemyHome::MIN_ENEMY_COUNT_KEY, std::int64_t{20}}});
    master->should_load.set(true);
    master->current_save_slot.set("slot1");
    start_world();
    EXPECT_FALSE(master->flyed_just_now());
    // The flag is cleared in the saver's data too, not just in master.
    EXPECT_FALSE(saver->get_data("flyed_just_now").to_bool(true));
    // The ascension count comes from the slot unchanged; applying the pending ascension resets the
    // run but does not count it again.
    EXPECT_EQ(master->fly_count(), 2);
    EXPECT_EQ(master->current_level(), 1);
    EXPECT_EQ(master->coins(), 0);
    // The old run's minimum stays behind: stage 1 again, with its quota.
    EXPECT_EQ(home->get_min_enemy_count(), 1);
    EXPECT_EQ(home->get_max_enemy_count(), 5);
    EXPECT_EQ(home->need_killed_enemys, 30);
}

TEST_F(WorldTest, StageCompletionRaisesTheLevelThenSetsTheQuotaThenTheNewLimits) {
    // The start leaves stage 2 alone, so the first completion leads to stage 3 with its limits of
    // 3 and 15.
    master->current_level.set(2);
    start_world();
    bus->completed_level.emit();
    ASSERT_EQ(master->current_level(), 3);
    EXPECT_EQ(home->get_min_enemy_count(), 3);
    EXPECT_EQ(home->get_max_enemy_count(), 15);
    // Each level-up raises the minimum by one, from 3 to 7, which moves it away from the stage
    // number and makes the source of the next quota visible.
    for (int i = 0; i < 4; ++i) bus->player_level_up.emit();
    EXPECT_EQ(home->get_min_enemy_count(), 7);

    bus->completed_level.emit();
    EXPECT_EQ(master->current_level(), 4);
    // The quota is 30 kills for each enemy of the minimum in force before the new limits: 7 * 30 =
    // 210. Setting the limits first would give 4 * 30 = 120.
    EXPECT_EQ(home->need_killed_enemys, 210);
    EXPECT_EQ(master->next_level_need_kill_count(), 210);
    EXPECT_EQ(home->killed_enemys, 0);
    // The new limits overwrite the minimum, so the four level-ups survive only in the quota.
    EXPECT_EQ(home->get_min_enemy_count(), 4);
    EXPECT_EQ(home->get_max_enemy_count(), 20);
}

TEST_F(WorldTest, TheMinimumIsSetUnderTheOldMaximumBeforeTheMaximumGrows) {
    master->current_level.set(0);
    start_world();  // stage 1: maximum 5
    // Setting the stage alone changes no limits; the event below applies them.
    master->current_level.set(7);
    bus->rework_level_enemy_count.emit();
    // Stage 7 asks for a minimum of 7, but the setter clamps it to the maximum of 5 still in
    // force. Raising the maximum first would let 7 through.
    EXPECT_EQ(home->get_min_enemy_count(), 5);
    EXPECT_EQ(home->get_max_enemy_count(), 25);
}

TEST_F(WorldTest, AtStageThirtyBothLimitsAreTwentyFive) {
    master->current_level.set(29);
    start_world();
    bus->completed_level.emit();
    // Completing stage 29 leads to stage 30, yet the minimum stops at 25, level with the highest
    // maximum the spawner accepts.
    EXPECT_EQ(home->get_min_enemy_count(), 25);
    EXPECT_EQ(home->get_max_enemy_count(), 25);
}

TEST_F(WorldTest, AMapChangeReplacesTheMapAtTheEndOfTheFrame) {
    start_world();
    const std::string first = current_map();
    // current_map gives an empty string unless exactly one map is held, so this also rules out two
    // maps side by side.
    ASSERT_FALSE(first.empty());
    world->change_map("SnowField");
    world->change_map("LavaLand");  // the later change of one frame wins
    EXPECT_EQ(current_map(), first);
    frames(1);
    EXPECT_EQ(current_map(), std::string(game::World::MAPS_DIR) + "LavaLand");

    // An unknown name must leave the present map in place rather than an empty world.
    world->change_map("NoSuchMap");
    frames(1);
    EXPECT_EQ(current_map(), std::string(game::World::MAPS_DIR) + "LavaLand");

    bus->completed_level.emit();
    frames(1);
    // Completing a stage changes the map as well; only the presence of a single map is checked
    // here, not which one.
    EXPECT_FALSE(current_map().empty());
}

TEST_F(WorldTest, EveryClimbOfTheTowerUsesTheMapDrawnAtTheStart) {
    start_world();
    const std::string tower = std::string(game::World::MAPS_DIR) + world->get_tower_map();
    // Several rounds are needed, because a map drawn anew at each climb could match the stored one
    // once by chance.
    for (int climb = 0; climb < 4; ++climb) {
        bus->start_climb_tower.emit();
        frames(1);
        EXPECT_EQ(current_map(), tower) << climb;
        bus->exit_tower.emit();
        frames(1);
        EXPECT_FALSE(current_map().empty());
    }
}

class DungeonTest : public WorldTest {
protected:
    DungeonTest() {
        start_world();
        // The empty-field check would add plain enemies by itself and spoil the tests' counts.
        home->get_check_timer()->stop();
        // The first row of the dungeon table serves all tests here, so the table must not be
        // empty.
        dungeon = master->get_dungeon_by_id(master->dungeons().begin()->first);
        dungeon->set_level(3);
    }

    // A node queued for deletion remains a child until the end of the frame. Leaving it out lets a
    // test see the removal right after the event.
    std::vector<game::WheatherScene*> weathers() const {
        std::vector<game::WheatherScene*> out;
        for (engine::Node* child : world->get_wheathers()->get_children())
            if (auto* w = dynamic_cast<game::WheatherScene*>(child); w && !w->is_queued_for_deletion())
                out.push_back(w);
        return out;
    }

    game::DungeonDataPtr dungeon;
};

TEST_F(DungeonTest, EnteringClearsTheFieldAndBringsMusicWeatherAMapAndTheBoss) {
    add_stand_ins(4);
    bus->enter_dungeon.emit(dungeon);
    // Music, weather and the tip are in place as soon as the event returns; the boss joins only
    // with the next frame.
    EXPECT_EQ(wanted_music(), music_file("BattleBgm"));
    ASSERT_EQ(weathers().size(), 1u);
    ASSERT_NE(weathers().front()->wheather_info, nullptr);
    EXPECT_FALSE(weathers().front()->wheather_info->name.empty());
    EXPECT_EQ(log->tips, std::vector<std::string>{game::EnemyHome::BOSS_TIP});
    frames(1);
    EXPECT_EQ(home->enemy_count(), 1);  // the stand-ins went without a death; the boss came
    ASSERT_EQ(enemies().size(), 1u);
    const game::Enemy* boss = enemies().front();
    EXPECT_TRUE(boss->get_is_boss());
    const auto& row = *master->dungeon_enemys().at(dungeon->enemy_id);
    EXPECT_EQ(boss->get_skin_name(), row.skin_name);
    ASSERT_EQ(log->boss_records.size(), 1u);
    // The record sent with the announcement is compared with the boss's own output data, so
    // whoever listens follows this very boss.
    EXPECT_EQ(log->boss_records.front(), boss->get_output_data());
    EXPECT_EQ(log->boss_records.front()->name(), row.name);
    // Despite its name this event is not raised on entering; it comes after the boss has died.
    EXPECT_EQ(log->count("enter_dungeon_and_success"), 0);
    EXPECT_EQ(master->current_location(), game::Const::LOCATIONS::DUNGEON);
}

TEST_F(DungeonTest, TheBossDeathRaisesBossDeadBeforeTheRewardAndLeavesTheDungeon) {
    bus->enter_dungeon.emit(dungeon);
    frames(1);
    ASSERT_EQ(enemies().size(), 1u);
    const std::int64_t coins = master->coins();
    game::Enemy* boss = enemies().front();
    // The events of the start and of entering are dropped, so the log holds just what the death
    // sets off.
    log->events.clear();
    boss->die();

    const std::vector<std::string> order{"boss_dead", "enter_dungeon_and_success", "exit_dungeon"};
    std::vector<std::string> seen;
    // Other events, such as interface updates, may fall in between; only the three named are kept.
    // One raised twice would still break the comparison.
    for (const auto& e : log->events)
        if (std::find(order.begin(), order.end(), e) != order.end()) seen.push_back(e);
    EXPECT_EQ(seen, order);
    // Only a lower bound is checked: at least the dungeon's reward must have arrived by the time
    // die returns.
    EXPECT_GE(master->coins(), coins + dungeon->reward_value);
    EXPECT_EQ(master->current_location(), game::Const::LOCATIONS::WORLD);
    EXPECT_EQ(wanted_music(), music_file("BGM"));
    EXPECT_TRUE(weathers().empty());
    const std::string victory = music_file("Victory");
    EXPECT_TRUE(std::any_of(played.begin(), played.end(), [&](const auto& p) { return p.file == victory; }));
}

TEST_F(DungeonTest, LeavingTheDungeonOrTheTowerRemovesTheWeatherAndChangesTheMap) {
    // Both exits must clean up after a dungeon. The second round enters again, so weather left
    // over from the first would fail the count of one.
    for (auto* leave : {&bus->exit_dungeon, &bus->exit_tower}) {
        bus->enter_dungeon.emit(dungeon);
        frames(1);
        ASSERT_EQ(weathers().size(), 1u);
        leave->emit();
        EXPECT_TRUE(weathers().empty());
        EXPECT_EQ(wanted_music(), music_file("BGM"));
        frames(1);
        // Here the raw child count is used, which shows that the queued weather node is really
        // gone after the frame.
        EXPECT_EQ(world->get_wheathers()->get_child_count(), 0u);
        EXPECT_FALSE(current_map().empty());
    }
}

TEST_F(DungeonTest, AStageCompletedInTheDungeonChangesTheMapWhileTheBossLivesOn) {
    bus->enter_dungeon.emit(dungeon);
    frames(1);
    home->killed_enemys = home->need_killed_enemys - 1;
    // A kill in the dungeon still counts for the stage, unlike one in the tower, so this one fills
    // the quota.
    bus->enemy_die.emit(4.5);
    EXPECT_EQ(log->count("completed_level"), 1);
    frames(1);
    EXPECT_FALSE(current_map().empty());
    ASSERT_FALSE(enemies().empty());
    EXPECT_TRUE(enemies().front()->get_is_boss());
}

class LineUpTest : public WorldTest {
protected:
    LineUpTest() {
        // The empty list keeps the hero and the Hud, which start_world leaves out by default; the
        // line-up needs the hero's formation markers.
        start_world({});
        frames(2);
        player = dynamic_cast<game::Player*>(master->player.get());
        // Every friend of the table joins the roster, and ids keeps the table's order, so the
        // tests can pick companions by index.
        for (const auto& [id, row] : master->friends()) {
            auto data = master->get_friend_data_by_id(id);
            master->friends_inventory.modify([&](engine::Map& roster) { roster.set(id, data); });
            ids.push_back(id);
        }
    }

    std::vector<game::Friend*> companions() const {
        std::vector<game::Friend*> out;
        // Companions are direct children of the world, not of the spawner, and those already
        // dismissed are skipped.
        for (engine::Node* child : world->get_children())
            if (auto* f = dynamic_cast<game::Friend*>(child); f && !f->is_queued_for_deletion()) out.push_back(f);
        return out;
    }

    game::Player* player = nullptr;
    std::vector<std::int64_t> ids;
};

TEST_F(LineUpTest, TheFirstThreeNonEmptyEntriesTakeTheFormationMarkersInOrder) {
    ASSERT_NE(player, nullptr);
    ASSERT_GE(ids.size(), 4u);
    auto line_up = engine::make_map();
    // The empty slot 0 shows that markers follow the count of filled entries and not the slot
    // number: the friend in slot 1 gets marker 0.
    line_up->set(std::int64_t{0}, engine::Variant());
    // Four friends are offered for three markers, so ids[3] in slot 4 must stay off the field.
    for (std::int64_t slot = 1; slot <= 4; ++slot) line_up->set(slot, ids[static_cast<std::size_t>(slot - 1)]);
    bus->changed_friends.emit(line_up);
    // The old companions are dismissed on each change, even when there were none.
    EXPECT_EQ(log->count("kill_all_friend"), 1);
    EXPECT_TRUE(companions().empty());  // they join at the end of the frame
    frames(1);
    const auto field = companions();
    ASSERT_EQ(field.size(), 3u);
    for (int n = 0; n < 3; ++n) {
        const auto data = master->friends_inventory()->find(ids[static_cast<std::size_t>(n)])->as<game::FriendData>();
        EXPECT_EQ(field[static_cast<std::size_t>(n)]->get_target_player_point(), player->get_friend_pos(n)) << n;
        EXPECT_EQ(field[static_cast<std::size_t>(n)]->get_seted_data(), data->character_data) << n;
        EXPECT_EQ(field[static_cast<std::size_t>(n)]->get_skin_name(), data->skin_name) << n;
    }

    // A new line-up replaces the old one.
    auto single = engine::make_map();
    // The friend left out before now stands alone, so a companion kept from the old line-up would
    // show in the count.
    single->set(std::int64_t{0}, ids[3]);
    bus->changed_friends.emit(single);
    frames(1);
    ASSERT_EQ(companions().size(), 1u);
    EXPECT_EQ(companions().front()->get_target_player_point(), player->get_friend_pos(0));
}

TEST_F(LineUpTest, ACompanionArrivesBesideTheHero) {
    ASSERT_NE(player, nullptr);
    const auto data = master->friends_inventory()->find(ids[0])->as<game::FriendData>();
    // The position is taken before the frame runs, as the spawn places the companion relative to
    // where the hero stands now.
    const engine::Vec2 hero = player->get_global_position();
    world->spawn_a_friend_by_data(data, player->get_friend_pos(1));
    EXPECT_TRUE(companions().empty());
    frames(1);
    ASSERT_EQ(companions().size(), 1u);
    const engine::Vec2 at = companions().front()->get_global_position();
    // One step of the companion's own walk may have moved it since.
    EXPECT_NEAR(at.x, hero.x + 200, 60);
    EXPECT_NEAR(at.y, hero.y + 200, 60);
    EXPECT_EQ(companions().front()->get_target_player_point(), player->get_friend_pos(1));
}

TEST_F(LineUpTest, LeavingTheDungeonSendsTheHeroSearchingAgain) {
    ASSERT_NE(player, nullptr);
    player->set_current_state(game::Player::STATE::ATTACKING);
    // The method is called directly, without an exit event or a frame, so the state must change
    // before it returns.
    world->recovery_wheather();
    EXPECT_EQ(player->get_current_state(), game::Player::STATE::IDLE);
}

TEST_F(WorldTest, TheSceneHoldsTheFieldInOrderWithTheHeroAtTheRevivePoint) {
    start_world({});
    std::vector<std::string> names;
    for (engine::Node* child : world->get_children()) names.push_back(child->get_name());
    // The whole list is compared in order, so a child added, renamed or moved in the scene file
    // fails here.
    EXPECT_EQ(names, (std::vector<std::string>{"EnemyHome", "TheWorld", "Wheathers", "RelifePoint", "Player", "Bag",
                                               "EquipmentSlots", "SaveTimer", "Drops", "Hud"}));
    EXPECT_TRUE(world->get_save());
    const auto* hero = dynamic_cast<const game::Player*>(master->player.get());
    ASSERT_NE(hero, nullptr);
    const auto* point = dynamic_cast<const engine::Node2D*>(master->relife_point.get());
    ASSERT_NE(point, nullptr);
    // No frame has run since the start, so the hero has not walked yet and exact equality can be
    // asked.
    EXPECT_EQ(hero->get_global_position().x, point->get_global_position().x);
    EXPECT_EQ(hero->get_global_position().y, point->get_global_position().y);
}

}  // namespace
