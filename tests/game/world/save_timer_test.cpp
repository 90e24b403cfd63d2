// The world's periodic save: with the world's switch off one `save` and no flush; with it on a flush of the
// current slot every period.
#include "game/world/save_timer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/world/world_fixture.h"

namespace {

using world_test::WorldTest;

constexpr int PERIOD = 600;  // frames of the scene's 10 s

TEST_F(WorldTest, WithTheSwitchOffTheTimerRaisesOneSaveAndNeverFlushes) {
    master->current_save_slot.set("slot1");
    start_world();
    world->set_save(false);
    frames(PERIOD - 1);
    EXPECT_EQ(log->count("save"), 0);
    frames(1);
    EXPECT_EQ(log->count("save"), 1);
    frames(3 * PERIOD);
    EXPECT_EQ(log->count("save"), 1);
    EXPECT_FALSE(std::filesystem::exists(saver->slot_file("slot1")));
}

TEST_F(WorldTest, WithTheSwitchOnEveryPeriodSavesAndFlushesTheCurrentSlot) {
    master->current_save_slot.set("slot2");
    start_world();
    ASSERT_TRUE(world->get_save());
    master->coins.set(500);
    frames(PERIOD - 1);
    EXPECT_FALSE(std::filesystem::exists(saver->slot_file("slot2")));
    frames(1);
    EXPECT_EQ(log->count("save"), 1);
    // What `save` made the owners write is in the slot.
    EXPECT_FALSE(saver->get_data_but_load("last_leave_time", "slot2").is_nil());

    master->coins.set(777);
    frames(PERIOD - 1);
    EXPECT_EQ(saver->get_data_but_load("coins", "slot2").to_int(), 500);
    frames(1);
    EXPECT_EQ(log->count("save"), 2);
    EXPECT_EQ(saver->get_data_but_load("coins", "slot2").to_int(), 777);
}

TEST_F(WorldTest, PacedByTheClockAnExpiryWithinTheLeastTimeRaisesSaveAndWritesNothing) {
    master->current_save_slot.set("slot3");
    start_world();
    game::pace_saves_by_clock(*world);
    master->coins.set(100);
    frames(PERIOD);
    EXPECT_EQ(saver->get_data_but_load("coins", "slot3").to_int(), 100);  // the first expiry always writes

    // The clock stands still: the next expiries only raise `save`.
    master->coins.set(200);
    frames(2 * PERIOD);
    EXPECT_EQ(log->count("save"), 3);
    EXPECT_EQ(saver->get_data_but_load("coins", "slot3").to_int(), 100);

    // A second of the clock later, the next expiry writes; not before it.
    clock->advance(1);
    frames(PERIOD - 1);
    EXPECT_EQ(saver->get_data_but_load("coins", "slot3").to_int(), 100);
    frames(1);
    EXPECT_EQ(log->count("save"), 4);
    EXPECT_EQ(saver->get_data_but_load("coins", "slot3").to_int(), 200);
}

}  // namespace
