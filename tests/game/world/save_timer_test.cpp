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

}  // namespace
