/*
 * Drives Audio against a recording device, so what reaches the device can be read from a log.
 * Volume changes enter through the buses and come out as bus gains or as a music gain. Calls to
 * update move time on, which both ends the frame for repeated sounds and advances the music fade.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include "engine/audio/decibels.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/log.h"

using namespace engine;
using test_support::RecordingAudioBackend;

namespace {

class AudioTest : public ::testing::Test {
protected:
    AudioTest() { set_log_quiet(true); }
    ~AudioTest() override { set_log_quiet(false); }

    // Must be declared before the audio member: the backend keeps a reference to this log, and
    // members are destroyed in reverse order.
    RecordingAudioBackend::Log log;
    Audio audio{std::make_unique<RecordingAudioBackend>(log),
                {{"Master", ""}, {"GameBus", "Master"}, {"UIBus", "Master"}, {"Music", "Master"}},
                1.0};
};

TEST_F(AudioTest, OneSoundTwiceInOneFramePlaysOnce) {
    EXPECT_TRUE(audio.play_sound("click.ogg", "UIBus"));
    // A suppressed repeat still returns true, so the caller can't tell it from a sound that
    // started. The four calls here leave three entries in the log.
    EXPECT_TRUE(audio.play_sound("click.ogg", "UIBus"));
    EXPECT_TRUE(audio.play_sound("click.ogg", "GameBus"));  // another bus is another sound
    EXPECT_TRUE(audio.play_sound("popup.ogg", "UIBus"));
    EXPECT_EQ(log.sounds.size(), 3u);

    // The next frame begins here, so the same file on the same bus reaches the device again.
    audio.update(1.0 / 60);
    EXPECT_TRUE(audio.play_sound("click.ogg", "UIBus"));
    EXPECT_EQ(log.sounds.size(), 4u);
}

TEST_F(AudioTest, ASoundStartsAtItsBusGainAndFollowsLaterVolumeChanges) {
    audio.buses().set_volume_db("Master", linear_to_db(0.5));
    audio.buses().set_volume_db("GameBus", linear_to_db(0.5));
    audio.play_sound("hit.ogg", "GameBus");
    ASSERT_EQ(log.sounds.size(), 1u);
    EXPECT_NEAR(log.sounds[0].gain, 0.25, 1e-9);

    // Drops what the two earlier volume changes recorded, so the count below covers the Master
    // change alone.
    log.bus_gains.clear();
    audio.buses().set_volume_db("Master", linear_to_db(0.0));
    // Every bus hears about a Master change: their sounds are all below it.
    EXPECT_EQ(log.bus_gains.size(), 4u);
    for (const auto& [bus, gain] : log.bus_gains) EXPECT_EQ(gain, 0.0) << bus;
}

TEST_F(AudioTest, MusicPlaysAtTheGainOfItsBus) {
    audio.buses().set_volume_db("Music", linear_to_db(0.5));
    EXPECT_TRUE(audio.play_music("town.ogg", "Music"));
    // Half of the 1 s cross-fade is the fade-in, so the fade level is now 1 and the gain is 1 ×
    // 0.5. The later volume changes reach the music without another update.
    audio.update(0.5);
    EXPECT_DOUBLE_EQ(log.music_gain, 0.5);
    audio.buses().set_volume_db("Music", linear_to_db(0.0));
    EXPECT_EQ(log.music_gain, 0.0);
    audio.buses().set_volume_db("Music", 0.0);
    EXPECT_DOUBLE_EQ(log.music_gain, 1.0);
}

TEST_F(AudioTest, AnUnknownBusOrABrokenFileIsRefused) {
    log.broken.insert("broken.ogg");
    EXPECT_FALSE(audio.play_sound("click.ogg", "Voice"));
    EXPECT_FALSE(audio.play_music("town.ogg", "Voice"));
    EXPECT_FALSE(audio.play_sound("broken.ogg", "UIBus"));
    EXPECT_FALSE(audio.play_music("broken.ogg", "Music"));
    EXPECT_TRUE(log.sounds.empty());
    EXPECT_TRUE(log.music_starts.empty());
}

}  // namespace
