// Master's progress fields, its event handlers, the load (regular and after ascension), the save, the level-up
// reward, the score, the offline reward and the close request, on the fixture tables written to a folder.
#include "game/global/master.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/record_types.h"
#include "game/data/table_fixtures.h"
#include "game/global/event_bus.h"
#include "game/global/master_fixture.h"
#include "game/global/tessel_saver.h"
#include "game/global/time_manager.h"
#include "game/resources/time_resource.h"
#include "game/tessel/tessel_types.h"
#include "support/temp_dir.h"

namespace {

using game::Master;

using MasterFlows = test_support::MasterFixture;
using test_support::PLAYER2;
using test_support::write_text;

TEST_F(MasterFlows, StartValuesAndTheStartingRecord) {
    EXPECT_EQ(master.coins(), 1000);
    EXPECT_EQ(master.current_level(), 1);
    EXPECT_EQ(master.player_name(), "苔灵");
    EXPECT_EQ(master.need_kill_enemys_to_next_tower(), 10);
    // The argument is the opposite of the expected value, so a fallback cannot pass for a stored
    // false.
    EXPECT_EQ(master.unlocked_functions()->find(std::string("fly"))->to_bool(true), false);
    EXPECT_EQ(master.xp_book_inventory()->size(), 4u);
    EXPECT_EQ(master.pole_inventory()->size(), 5u);
    EXPECT_TRUE(master.last_leave_time()->is_start_value());
    auto origin = master.get_origin_player_data();
    EXPECT_DOUBLE_EQ(origin->max_hp(), 200);
    EXPECT_DOUBLE_EQ(origin->hp(), 200);
    EXPECT_DOUBLE_EQ(origin->damage(), 12);
    // A deep copy each time.
    origin->set_damage(99);
    EXPECT_DOUBLE_EQ(master.get_origin_player_data()->damage(), 12);
}

// The rule is applied before the value is kept: -5 becomes 0, the store gets that 0 and not the
// -5, and coins_changed is told once for the assignment.
TEST_F(MasterFlows, NegativeCoinsStoreZeroAndStillWriteAndNotify) {
    master.coins.set(-5);
    EXPECT_EQ(master.coins(), 0);
    EXPECT_EQ(saver.get_data("coins").to_int(-1), 0);
    EXPECT_EQ(coins_changed, 1);
}

TEST_F(MasterFlows, PotionPickupsTestTheCapBeforeAdding) {
    struct Case {
        std::int64_t have, pick, expected;
    };
    // The cap of 10 is compared with the count held, not with the sum. At 9 a pickup of 3 is let
    // in whole and gives 12, while at 10 even a pickup of 1 is refused.
    for (const Case c : {Case{9, 1, 10}, Case{10, 1, 10}, Case{9, 3, 12}, Case{0, 2, 2}}) {
        master.player_healing_items.modify([&](engine::Map& m) { m[std::string("hp_potion")] = c.have; });
        bus.player_get_healing_potion.emit("hp", c.pick);
        EXPECT_EQ(master.player_healing_items()->find(std::string("hp_potion"))->to_int(), c.expected) << c.have;
    }
    // A potion kind the game does not know must not add an entry: the map keeps its two.
    bus.player_get_healing_potion.emit("other", 5);
    EXPECT_EQ(master.player_healing_items()->size(), 2u);
}

TEST_F(MasterFlows, PickedUpPotionsAndCurrenciesReachTheStoreInANewGame) {
    // A new game has neither key in the store. Checking this first proves that the values read
    // below were written by the two handlers and not by start().
    ASSERT_FALSE(saver.has_key("player_healing_items"));
    ASSERT_FALSE(saver.has_key("moneys"));
    bus.player_get_healing_potion.emit("mp", 1);
    bus.get_money.emit("purple", 3);
    const auto potions = saver.get_data("player_healing_items").as_map();
    const auto moneys = saver.get_data("moneys").as_map();
    ASSERT_TRUE(potions && moneys);
    EXPECT_EQ(potions->find(std::string("mp_potion"))->to_int(), 1);
    EXPECT_EQ(moneys->find(std::string("purple"))->to_int(), 3);
}

TEST_F(MasterFlows, EventHandlersOfTheStartUpTable) {
    bus.unlock_new_function.emit("fly");
    EXPECT_TRUE(master.unlocked_functions()->find(std::string("fly"))->to_bool());
    EXPECT_TRUE(saver.has_key("unlocked_functions"));

    // The same id is sent twice, and the list must still hold it once.
    bus.unlocked_ability.emit(4003);
    bus.unlocked_ability.emit(4003);
    EXPECT_EQ(master.unlocked_skills()->items.size(), 1u);

    bus.completed_level.emit();
    EXPECT_EQ(master.current_level(), 2);

    bus.get_money.emit("blue", 7);
    EXPECT_EQ(master.moneys()->find(std::string("blue"))->to_int(), 7);

    bus.start_climb_tower.emit();
    EXPECT_EQ(master.current_location(), game::Const::LOCATIONS::TOWER);
    // Two steps lead to floor 2. Leaving the tower records 2 as the tallest floor, pays the reward
    // for it, and only then may the floor go back to 1, since the popup still has to name floor 2.
    bus.go_to_next_tower_level.emit();
    bus.go_to_next_tower_level.emit();
    EXPECT_EQ(master.current_tower_level(), 2);
    bus.exit_tower.emit();
    EXPECT_EQ(master.last_tallest_tower_level(), 2);
    EXPECT_EQ(master.current_location(), game::Const::LOCATIONS::WORLD);
    EXPECT_EQ(master.current_tower_level(), 1);
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups.back().first, "获得奖励");
    EXPECT_EQ(popups.back().second, "爬到了 2 层，获得奖励：\n金币：10");
    // The 1000 coins of a new game plus the 10 paid for floor 2.
    EXPECT_EQ(master.coins(), 1010);

    bus.enter_dungeon.emit(nullptr);
    EXPECT_EQ(master.current_location(), game::Const::LOCATIONS::DUNGEON);
    bus.exit_dungeon.emit();
    EXPECT_EQ(master.current_location(), game::Const::LOCATIONS::WORLD);

    // The count is read from the store, so the handler must write it at once without waiting for a
    // save.
    master.on_ad_rewarded();
    EXPECT_EQ(saver.get_data("today_watch_ad_count").to_int(), 1);
}

TEST_F(MasterFlows, TowerRewardsByFloor) {
    struct Case {
        std::int64_t floor, stage;
        std::string label;
    };
    // Coins grow faster than the floor: 50 at floor 10, 200 at 20 and 1800 at 60, which is 5, 10
    // and 30 for each floor. Floor 15 pays nothing, yet the popup still appears with its heading.
    // The other currencies depend on the stage as well: at floor 60, stage 50 gives 500 of each
    // and stage 30 gives 0, with their labels still shown. The parts are joined without a
    // separator.
    const Case cases[] = {
        {10, 5, "金币：50"},
        {15, 5, ""},
        {20, 5, "金币：200奉献之灰：5"},
        {60, 50, "金币：1800奉献之灰：500天堂之灰：500赦罪之血：500天使之泪：500"},
        {60, 30, "金币：1800奉献之灰：0天堂之灰：0赦罪之血：0天使之泪：0"},
    };
    for (const auto& c : cases) {
        // get_tower_reward() takes no arguments; it reads the floor and the stage from these two
        // fields, so both are set first.
        master.current_tower_level.set(c.floor);
        master.current_level.set(c.stage);
        master.get_tower_reward();
        EXPECT_EQ(popups.back().second, "爬到了 " + std::to_string(c.floor) + " 层，获得奖励：\n" + c.label);
    }
}

TEST_F(MasterFlows, LevelUpSkillRewardsComeEveryFifthLevelFromTwo) {
    give_hero(1);
    std::vector<std::int64_t> rewarded_at;
    for (std::int64_t level = 2; level <= 16; ++level) {
        master.player_data->set_level(level);
        // A level without a reward adds no popup, so comparing the count before and after tells
        // which levels were rewarded.
        const std::size_t before = popups.size();
        bus.player_level_up.emit();
        if (popups.size() > before) {
            rewarded_at.push_back(level);
            EXPECT_EQ(popups.back().first, "升级！获得奖励");
            // Searching backwards from position 0 can match only at the start, so this tests the
            // prefix and leaves the drawn skill's name open.
            EXPECT_EQ(popups.back().second.rfind("解锁技能：", 0), 0u);
        }
    }
    // The first step is four levels, from 2 to 6, and the later ones are five. After 16 the next
    // threshold is therefore 21.
    EXPECT_EQ(rewarded_at, (std::vector<std::int64_t>{2, 6, 11, 16}));
    EXPECT_EQ(master.next_reward_player_level(), 21);
    EXPECT_FALSE(master.unlocked_skills()->items.empty());
    for (const auto& id : master.unlocked_skills()->items) {
        EXPECT_GE(id.to_int(), 4002);
        EXPECT_LE(id.to_int(), 4009);
    }
}

TEST_F(MasterFlows, ScoreSumsTheCountedPropertiesAndTruncates) {
    give_hero(1);
    // The score is taken from the output record, so the test changes that one and leaves
    // player_data alone.
    auto& out = *master.player_output_data;
    // These properties are set to zero so that nothing from the starting record or the level leaks
    // into the sum. A property newly counted in the score has to be added here too.
    for (const char* p : {"agility",
                          "strength",
                          "wisdom",
                          "max_hp",
                          "max_magic",
                          "luck",
                          "fire_damage",
                          "toxic_damage",
                          "frost_damage",
                          "light_damage",
                          "fire_resistance",
                          "toxic_resistance",
                          "frost_resistance",
                          "light_resistance",
                          "critical_damage",
                          "critical_rate",
                          "vulnerability_damage",
                          "vulnerability_rate",
                          "weapon_damage",
                          "evasion",
                          "vision",
                          "atk_cd",
                          "atk_range",
                          "atk_speed"})
        out.set_raw(p, std::int64_t{0});
    // 100 + 23.5 + 0.4 = 123.9, which is cut to 123 and not rounded to 124. The fraction is
    // dropped from the sum: the critical rate alone would be 0.
    out.set_raw("level", std::int64_t{100});
    out.set_raw("max_hp", 23.5);
    out.set_raw("critical_rate", 0.4);
    // Not counted:
    out.set_raw("damage", 1000.0);
    out.set_raw("speed", 1000.0);
    EXPECT_EQ(master.get_player_score(), 123);
    // The same number must also land in the store, under player_score.
    master.update_player_score();
    EXPECT_EQ(saver.get_data("player_score").to_int(), 123);
}

// The hero had 3 strength at level 1 and has 4 at level 2: the info says so, not what a further level would give.
TEST_F(MasterFlows, LevelUpInfoIsTheStatsBeforeAndAfterTheLevelUpAndIsToldOnce) {
    give_hero(1);
    master.player_data->set_strength(3);
    // Before any level-up there is nothing to tell, so the map is empty and not null.
    EXPECT_TRUE(master.get_player_level_up_info()->empty());
    // One point above the requirement buys a single level, so the pairs below compare level 1 with
    // level 2.
    master.give_player_xp(master.player_data->next_level_xp() + 1, false);
    ASSERT_EQ(master.player_data->level(), 2);
    const auto info = master.get_player_level_up_info();
    // A label that is missing gives an empty vector, so the comparison fails with a readable
    // message and no null pointer is followed.
    const auto pair = [&info](const char* label) {
        const engine::Variant* line = info->find(std::string(label));
        return line ? line->as_list()->items : std::vector<engine::Variant>{};
    };
    EXPECT_EQ(pair("等级"), (std::vector<engine::Variant>{std::int64_t{1}, std::int64_t{2}}));
    EXPECT_EQ(pair("力量"), (std::vector<engine::Variant>{std::int64_t{3}, std::int64_t{4}}));
    EXPECT_EQ(master.player_data->strength(), 4);
    // The call above used the info up. A second reader gets an empty map until the next level-up.
    EXPECT_TRUE(master.get_player_level_up_info()->empty());
}

TEST_F(MasterFlows, SaveWritesTheLeaveTimeAndTheCurrencies) {
    bus.save.emit();
    EXPECT_FALSE(master.last_leave_time()->is_start_value());
    // No time passes on the fake clock between the save and this check, so the seconds can be
    // compared exactly.
    EXPECT_EQ(master.last_leave_time()->unix_seconds, clock.unix_seconds());
    for (const char* key : {"next_reward_player_level", "last_leave_time", "last_checkin_time", "moneys"})
        EXPECT_TRUE(saver.has_key(key)) << key;
}

TEST_F(MasterFlows, RegularLoadRestoresEveryKeyAndResetsDailyCountsOnANewDay) {
    // The first pass loads 60 seconds after the save, on the same day, and the second 86400
    // seconds after it, on the next day. Only the daily counts may differ between the two.
    for (const bool next_day : {false, true}) {
        master.current_save_slot.set("slot1");
        master.coins.set(4321);
        master.current_level.set(7);
        master.player_name.set("青衫");
        master.today_watch_ad_count.set(3);
        master.buyed_prime_access_today.set(true);
        master.xp_book_inventory.modify([](engine::Map& m) { m[std::int64_t{19}] = std::int64_t{2}; });
        // The order matters: the inventories and the save handler's values, the leave time among
        // them, must be in the store before saver.save() writes the store to the slot.
        master.save_all_invenrory();
        bus.save.emit();
        ASSERT_TRUE(saver.save("slot1"));

        engine::FakeClock later;
        later.set(clock.unix_seconds() + (next_day ? 86400 : 60));
        game::TimeManager later_time{later};
        game::EventBus other_bus;
        // The second Master has a bus of its own, so the load signal below reaches it and not the
        // fixture's Master. It starts with fresh values, so what it shows afterwards came from the
        // slot.
        Master fresh{other_bus, saver, later_time, random};
        std::string error;
        ASSERT_TRUE(fresh.start(dir.path(), nullptr, {}, error)) << error;
        ASSERT_EQ(saver.load_save("slot1"), game::LoadResult::OK);
        int reworks = 0;
        other_bus.rework_level_enemy_count.connect(other_bus, [&] { ++reworks; });
        other_bus.load_save.emit();
        EXPECT_EQ(fresh.coins(), 4321);
        EXPECT_EQ(fresh.current_level(), 7);
        EXPECT_EQ(fresh.player_name(), "青衫");
        EXPECT_EQ(fresh.xp_book_inventory()->find(std::int64_t{19})->to_int(), 2);
        // The leave time is still that of the save, not the moment of loading, in both passes.
        EXPECT_EQ(fresh.last_leave_time()->unix_seconds, clock.unix_seconds());
        // One load asks for the enemy count to be reworked exactly once.
        EXPECT_EQ(reworks, 1);
        // On the same day the 3 watched ads and the bought access stay; on a new day they go back
        // to 0 and false, while coins, stage, name and books above are untouched.
        EXPECT_EQ(fresh.today_watch_ad_count(), next_day ? 0 : 3) << next_day;
        EXPECT_EQ(fresh.buyed_prime_access_today(), !next_day) << next_day;
    }
}

TEST_F(MasterFlows, LoadAfterAscensionResetsTheRun) {
    master.current_save_slot.set("slot2");
    master.coins.set(5000);
    master.current_level.set(40);
    bus.unlocked_ability.emit(4004);
    // A modify that changes nothing is still an assignment, so it writes the list to the store.
    master.unlocked_skills.modify([](engine::List&) {});
    bus.unlock_new_function.emit("fly");
    master.fly_count.set(2);
    // Setting this flag saves the slot, so it comes after the other fields: a value assigned later
    // would be absent from the file loaded below.
    master.flyed_just_now.set(true);  // writes and saves slot2
    // Given after the save, so that the load has a record of the old run to drop.
    give_hero(30);

    ASSERT_EQ(saver.load_save("slot2"), game::LoadResult::OK);
    bus.load_save.emit();
    EXPECT_EQ(master.current_level(), 1);  // 0, then completed_level
    EXPECT_EQ(master.coins(), 0);
    for (const auto& [key, value] : *master.moneys()) EXPECT_EQ(value.to_int(), 0);
    EXPECT_TRUE(master.unlocked_skills()->items.empty());
    EXPECT_TRUE(master.unlocked_functions()->empty());
    // The count of ascensions is not part of the run and survives the reset.
    EXPECT_EQ(master.fly_count(), 2);
    EXPECT_EQ(master.player_data, nullptr);
    // The load resets the run but leaves the flag on; apply_fly() is what clears it.
    EXPECT_TRUE(master.flyed_just_now());

    // The world finishes it once its load is done; the hero's fresh records stay.
    give_hero(1);
    auto hero = master.player_data;
    master.apply_fly();
    EXPECT_FALSE(master.flyed_just_now());
    EXPECT_EQ(master.player_data, hero);
    EXPECT_EQ(master.current_level(), 1);  // reset to 0 again, then completed_level
    // Read from slot2, with true as the fallback, so this passes only if apply_fly() also saved
    // the cleared flag.
    EXPECT_FALSE(saver.get_data_but_load("flyed_just_now", "slot2").to_bool(true));
}

TEST_F(MasterFlows, OfflineRewardEndsWhenTheGainsLevelAnotherRecord) {
    // A hero whose gains land on a record the game state does not hold (it had not been handed over yet).
    give_hero(10);
    // The record already stands at its requirement and, because the callback below adds nothing to
    // it, its level and experience never move. A loop that waited for them to change would not
    // end.
    master.player_data->set_now_xp(master.player_data->next_level_xp());
    int gains = 0;
    master.player_get_xp = [&gains](double, bool) { ++gains; };
    master.last_leave_time.set(game::TimeResource::at(clock, clock.unix_seconds() - 30 * 86400));
    master.get_offline_reward();
    // The number of gains has to stay bounded even though none of them shows on the record.
    EXPECT_LE(gains, 2);
    EXPECT_EQ(popups.size(), 1u);
    // The callback holds a reference to the local `gains`, so it is removed before that goes out
    // of scope.
    master.player_get_xp = nullptr;
}

TEST_F(MasterFlows, OfflineRewardLevelsUpToTheCapAndShowsTheRest) {
    struct Case {
        std::int64_t away_seconds;
        std::int64_t level;
        std::int64_t fly_count;
        bool expect_levels;
    };
    const Case cases[] = {
        {0, 10, 0, false},
        {30 * 86400, 10, 0, true},
        {30 * 86400, 70, 0, false},  // at the cap: no level, experience kept
    };
    for (const auto& c : cases) {
        // Cleared on each pass, so that the count below means exactly one popup for this reward.
        popups.clear();
        master.fly_count.set(c.fly_count);
        give_hero(c.level);
        master.last_leave_time.set(game::TimeResource::at(clock, clock.unix_seconds() - c.away_seconds));
        // Coins carry over from one pass to the next, so the gain is measured as a difference.
        const std::int64_t coins_before = master.coins();
        int offline_ups = 0;
        auto id = bus.player_offline_level_up.connect(bus, [&] { ++offline_ups; });
        master.get_offline_reward();
        // The listener refers to this pass's counter, which is gone in the next pass, so it must
        // be disconnected here.
        bus.player_offline_level_up.disconnect(id);
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(popups[0].first, "离线奖励");
        const std::int64_t gained = master.coins() - coins_before;
        // Even thirty days away pay at most 10000 coins.
        EXPECT_LE(gained, 10000);
        // No time away still shows the popup, with both amounts at 0, and changes neither coins
        // nor level.
        if (c.away_seconds == 0) {
            EXPECT_EQ(gained, 0);
            EXPECT_EQ(popups[0].second, "离线奖励：\n金币 0\n经验 0");
            EXPECT_EQ(master.player_data->level(), c.level);
        }
        EXPECT_EQ(offline_ups > 0, c.expect_levels);
        // The signal is sent once for each level gained, so the count of signals equals the levels
        // added.
        EXPECT_EQ(master.player_data->level(), c.level + offline_ups);
        EXPECT_LE(master.player_data->level(), Master::level_cap(c.fly_count));
        // What is left is below the next requirement unless the cap stopped the levels.
        if (c.level < Master::level_cap(c.fly_count)) {
            EXPECT_LE(master.player_data->now_xp(), master.player_data->next_level_xp());
        }
    }
}

TEST_F(MasterFlows, WithoutAHeroAGainLevelsTheRecordAsFarAsTheCapAndKeepsWhatIsLeft) {
    struct Case {
        std::int64_t level;
        double xp;
        std::int64_t level_after;
        bool cap_tip;
    };
    // No experience changes nothing. From 68, 1e12 points pay for two levels and stop at the cap
    // of 70, with one tip for the whole gain. At 70 no level is added, but the tip is still shown.
    for (const Case c : {Case{1, 0, 1, false}, Case{68, 1e12, 70, true}, Case{70, 1e9, 70, true}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        tips.clear();
        give_hero(c.level);
        int ups = 0;
        auto id = bus.player_level_up.connect(bus, [&] { ++ups; });
        // player_get_xp is not set here, so the gain goes straight to player_data instead of
        // through a hero.
        master.give_player_xp(c.xp, false);
        bus.player_level_up.disconnect(id);
        EXPECT_EQ(master.player_data->level(), c.level_after);
        // The signal comes once per level: two times from 68 to 70, and not at all at the cap.
        EXPECT_EQ(ups, c.level_after - c.level);
        EXPECT_EQ(tips, c.cap_tip ? std::vector<std::string>{Master::LEVEL_CAP_TIP} : std::vector<std::string>{})
            << "one tip for the whole gain";
        if (c.cap_tip) {
            EXPECT_GT(master.player_data->now_xp(), master.player_data->next_level_xp()) << "held, not dropped";
        }
    }
}

TEST_F(MasterFlows, CloseRequestWritesEverythingAndSavesTheSlot) {
    master.current_save_slot.set("slot3");
    master.coins.set(777);
    // The front end's screens: no world yet, so nothing is written.
    EXPECT_TRUE(master.on_close_request());
    EXPECT_EQ(saver.slot_status("slot3"), engine::SlotStatus::MISSING);

    engine::Node world;
    master.world = &world;
    EXPECT_TRUE(master.on_close_request());
    // Read from the slot and not from the fields, which shows that the request saved the file and
    // did more than fill the store.
    EXPECT_EQ(saver.get_data_but_load("coins", "slot3").to_int(), 777);
    EXPECT_FALSE(saver.get_data_but_load("last_leave_time", "slot3").is_nil());
}

// This test builds its own objects, because the fixture's constructor starts Master on valid
// tables and expects that to succeed.
TEST(MasterStart, AMissingOrMalformedTableStopsWithAMessageNamingTheFile) {
    engine::set_log_quiet(true);
    struct Case {
        const char* file;
        const char* content;  // nullptr: the file is removed
    };
    // One table is absent and the other is JSON that breaks off inside its first object. Both must
    // end in a refused start.
    for (const Case c : {Case{"maps_tbmaps", nullptr}, Case{"buffs_tbbuffs", "[{\"id\": 1,"}}) {
        test_support::TempDir dir;
        table_fixtures::write_tables(dir.path(), table_fixtures::valid_tables());
        // The tables and the starting record are written in full first, so the single file changed
        // below is the only reason for start() to fail.
        write_text(dir / "Assets/Resources/Datas/Characters/Player2.json", PLAYER2);
        const auto file = game::Schema::table_file(dir.path(), c.file);
        if (c.content) {
            write_text(file, c.content);
        } else {
            std::filesystem::remove(file);
        }
        engine::RecordTypes types;
        engine::FakeClock clock;
        engine::Random random{1};
        game::EventBus bus;
        game::TesselSaver saver{dir / "saves", types};
        game::TimeManager time{clock};
        Master master{bus, saver, time, random};
        std::string error;
        EXPECT_FALSE(master.start(dir.path(), nullptr, {}, error));
        // The message has to contain the table's name, so that whoever reads it knows which file
        // to look at.
        EXPECT_NE(error.find(c.file), std::string::npos) << error;
    }
    engine::set_log_quiet(false);
}

}  // namespace

namespace {

TEST_F(MasterFlows, FieldsByNameGoThroughTheirSetters) {
    // An empty string means the value was accepted; otherwise it holds the message. The value
    // still passes the field's own rule, so -3 is accepted and kept as 0.
    EXPECT_EQ(master.set_field_by_name("coins", engine::Variant(std::int64_t{-3})), "");
    EXPECT_EQ(master.coins(), 0);
    EXPECT_EQ(saver.get_data("coins").to_int(-1), 0);
    EXPECT_EQ(master.set_field_by_name("player_name", engine::Variant(std::string("青衫"))), "");
    EXPECT_EQ(saver.get_data("player_name").to_text(), "青衫");
    // Text for a whole-number field and a name that no field has are both refused with a message,
    // and the coins stay as they were.
    EXPECT_NE(master.set_field_by_name("coins", engine::Variant(std::string("many"))), "");
    EXPECT_NE(master.set_field_by_name("gold", engine::Variant(std::int64_t{1})), "");
    EXPECT_EQ(master.coins(), 0);
}

}  // namespace
