// The lifetime figures: each is counted from its bus event, lands in the slot under its key, comes back when the slot
// is continued and is kept through an ascension; a slot saved before the figures existed starts them at zero.
#include "game/statistics/statistics_state.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/items/inventory_item.h"
#include "support/game_fixture.h"

namespace {

using Q = game::Const::EQUIPMENT_QUALITY;

game::InventoryItemPtr item_of(Q quality) {
    auto item = std::make_shared<game::InventoryItem>();
    item->quality = quality;
    return item;
}

// A stretch of play as the bus tells it.
void play(test_support::GameFixture& game) {
    game::EventBus& bus = *game.bus;
    for (int i = 0; i < 3; ++i) bus.enemy_die.emit(10.0);
    bus.player_dead.emit();
    for (const char* number : {"120", "35", "7", "abc", "-4", ""}) bus.show_damage_number.emit({0, 0}, number, false);
    bus.player_hited.emit(12.5);
    bus.player_hited.emit(3.0);
    for (const Q q : {Q::BLUE, Q::GOLD, Q::BLUE, Q::NORMAL}) bus.new_drop_item.emit(item_of(q), {0, 0});
    bus.new_drop_item.emit(nullptr, {0, 0});
    bus.gacha_pull_1.emit();
    bus.gacha_pull_1.emit();
    bus.get_friend.emit(3);
    bus.enter_dungeon_and_success.emit();
    game.master->current_level.set(7);
    bus.completed_level.emit();  // the game state raises the stage: 8
    game.master->current_tower_level.set(12);
    game.master->current_tower_level.set(4);  // a later, lower climb keeps the best
}

void expect_played(const game::StatisticsState& s) {
    EXPECT_EQ(s.kills(), 3);
    EXPECT_EQ(s.deaths(), 1);
    EXPECT_DOUBLE_EQ(s.damage_dealt(), 162);
    EXPECT_DOUBLE_EQ(s.best_hit(), 120);
    EXPECT_DOUBLE_EQ(s.damage_taken(), 15.5);
    EXPECT_EQ(s.items_found_of(Q::BLUE), 2);
    EXPECT_EQ(s.items_found_of(Q::GOLD), 1);
    EXPECT_EQ(s.items_found_of(Q::NORMAL), 1);
    EXPECT_EQ(s.items_found_of(Q::YELLOW), 0);
    EXPECT_EQ(s.gacha_pulls(), 2);
    EXPECT_EQ(s.companions_gained(), 1);
    EXPECT_EQ(s.dungeons_won(), 1);
    EXPECT_EQ(s.best_stage(), 8);
    EXPECT_EQ(s.best_tower_floor(), 12);
}

TEST(StatisticsState, EachFigureIsCountedFromItsEventAndSavedUnderItsKey) {
    test_support::GameFixture game;
    auto& stats = game.services.get<game::StatisticsState>();
    // Before any stage changes the hero already stands on the first.
    EXPECT_EQ(stats.highest_stage(), game.master->current_level());
    EXPECT_GE(stats.highest_stage(), 1);
    play(game);
    expect_played(stats);
    EXPECT_TRUE(game.saver->get_data("statistics_kills") == engine::Variant(std::int64_t{3}));
    EXPECT_TRUE(game.saver->get_data("statistics_best_hit") == engine::Variant(120.0));
    stats.add_play_time(1.5);
    stats.add_play_time(-3);  // never backwards
    EXPECT_DOUBLE_EQ(stats.play_seconds(), 1.5);
}

TEST(StatisticsState, TheFiguresSurviveARestartAndAnAscension) {
    test_support::TempDir kept;
    {
        test_support::GameFixture game;
        play(game);
        game.services.get<game::StatisticsState>().add_play_time(90);
        ASSERT_TRUE(game.saver->save("slot1"));
        std::filesystem::copy_file(game.saver->slot_file("slot1"), kept / "slot1.db");
    }
    for (const bool ascension : {false, true}) {
        SCOPED_TRACE(ascension ? "after an ascension" : "after a restart");
        test_support::GameFixture game;
        std::filesystem::copy_file(kept / "slot1.db", game.saver->slot_file("slot1"));
        ASSERT_EQ(game.saver->load_save("slot1"), game::LoadResult::OK);
        if (ascension) game.saver->set_data("flyed_just_now", true);
        game.master->current_save_slot.set("slot1");
        game.bus->load_save.emit();
        if (ascension) {
            game.master->apply_fly();
            EXPECT_EQ(game.master->current_level(), 1);  // the run was reset
        }
        const auto& stats = game.services.get<game::StatisticsState>();
        expect_played(stats);
        EXPECT_DOUBLE_EQ(stats.play_seconds(), 90);
    }
}

TEST(StatisticsState, ASlotSavedBeforeTheFiguresStartsThemAtZero) {
    test_support::GameFixture game;
    play(game);
    const std::filesystem::path old_slot =
        std::filesystem::path(ASCEND_SOURCE_DIR) / "tests/fixtures/slots/slot_of_a_two_minute_game.db";
    std::filesystem::copy_file(old_slot, game.saver->slot_file("slot2"));
    ASSERT_EQ(game.saver->load_save("slot2"), game::LoadResult::OK);
    game.bus->load_save.emit();
    const auto& stats = game.services.get<game::StatisticsState>();
    EXPECT_EQ(stats.kills(), 0);
    EXPECT_EQ(stats.items_found_of(Q::BLUE), 0);
    // The stage the slot stands at is the best it has seen so far.
    EXPECT_EQ(stats.best_stage(), game.master->current_level());
}

}  // namespace
