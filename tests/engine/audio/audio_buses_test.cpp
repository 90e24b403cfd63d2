/*
 * Builds a small tree in which three buses sit directly under Master, then reads back how their
 * levels combine. Volumes go in as decibels and come out as linear gains multiplied up to the
 * root, so the tests convert with linear_to_db before setting a level. The fixture quiets the log
 * only for the life of one test.
 */
#include "engine/audio/audio_buses.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/audio/decibels.h"
#include "engine/core/log.h"

using namespace engine;

namespace {

class AudioBusesTest : public ::testing::Test {
protected:
    AudioBusesTest() { set_log_quiet(true); }
    ~AudioBusesTest() override { set_log_quiet(false); }

    AudioBuses buses{{{"Master", ""}, {"GameBus", "Master"}, {"UIBus", "Master"}, {"Music", "Master"}}};
};

TEST_F(AudioBusesTest, ABusGainIsItsOwnVolumeTimesEveryBusAboveIt) {
    ASSERT_TRUE(buses.set_volume_db("Master", linear_to_db(0.5)));
    ASSERT_TRUE(buses.set_volume_db("Music", linear_to_db(0.5)));
    // Music gives 0.5 × 0.5 = 0.25, while GameBus keeps its own gain of 1 and gets 1 × 0.5.
    EXPECT_NEAR(buses.gain("Music"), 0.25, 1e-9);
    EXPECT_NEAR(buses.gain("GameBus"), 0.5, 1e-9);
    EXPECT_NEAR(buses.gain("Master"), 0.5, 1e-9);
}

TEST_F(AudioBusesTest, SilencingMasterSilencesEveryBus) {
    // Linear 0 becomes minus infinity decibels, which converts back to exactly 0, so the products
    // can be compared without a tolerance.
    buses.set_volume_db("Master", linear_to_db(0.0));
    for (const char* bus : {"Master", "GameBus", "UIBus", "Music"}) EXPECT_EQ(buses.gain(bus), 0.0) << bus;
    buses.set_volume_db("Master", 0.0);
    EXPECT_EQ(buses.gain("UIBus"), 1.0);
}

TEST_F(AudioBusesTest, UnknownBusIsRefusedAndChangesNothing) {
    int changes = 0;
    Object listener;
    buses.volumes_changed.connect(listener, [&] { ++changes; });
    EXPECT_FALSE(buses.set_volume_db("Voice", -6.0));
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(buses.has_bus("Voice"));
    // An unknown bus reads as silence in both scales, not as full volume.
    EXPECT_EQ(buses.gain("Voice"), 0.0);
    EXPECT_EQ(buses.volume_db("Voice"), -std::numeric_limits<double>::infinity());

    EXPECT_TRUE(buses.set_volume_db("UIBus", -6.0));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(buses.volume_db("UIBus"), -6.0);
}

}  // namespace
