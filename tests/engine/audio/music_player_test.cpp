/*
 * Steps a music player through its fades by hand and checks what the device was told. A request
 * made with play or stop only sets the wanted track while another is sounding; update then lowers
 * the old track, swaps at the half-way point and raises the new one. The level sent to the device
 * is the fade level times the bus gain. With a 1 s cross-fade, each half takes 0.5 s.
 */
#include "engine/audio/music_player.h"

#include <gtest/gtest.h>

#include "engine/audio/recording_audio_backend.h"

using namespace engine;
using test_support::RecordingAudioBackend;

namespace {

// A 1 s cross-fade: half a second out, half a second in.
class MusicPlayerTest : public ::testing::Test {
protected:
    // The backend refers to the log and the player to the backend, so these three members must
    // stay in this order.
    RecordingAudioBackend::Log log;
    RecordingAudioBackend backend{log};
    MusicPlayer player{backend, 1.0};

    // Reaches full level only when nothing was playing before, since the 0.5 s covers a fade-in
    // but no fade-out.
    void play_fully(const std::string& file) {
        player.play(file);
        player.update(0.5);
    }
};

TEST_F(MusicPlayerTest, TheFirstTrackFadesInFromSilence) {
    player.play("town.ogg");
    EXPECT_EQ(log.music, "town.ogg");
    EXPECT_EQ(log.music_gain, 0.0);
    player.update(0.25);
    // A quarter second of the half-second fade-in gives 0.25 / 0.5 = 0.5.
    EXPECT_DOUBLE_EQ(log.music_gain, 0.5);
    player.update(0.25);
    EXPECT_DOUBLE_EQ(log.music_gain, 1.0);
    // A step far longer than the fade leaves the level at 1 and doesn't start the track again.
    player.update(10.0);
    EXPECT_DOUBLE_EQ(log.music_gain, 1.0);
    EXPECT_EQ(log.music_starts.size(), 1u);
}

TEST_F(MusicPlayerTest, AChangeFadesTheOldTrackOutBeforeTheNewOneStarts) {
    play_fully("town.ogg");
    player.play("battle.ogg");
    EXPECT_EQ(log.music, "town.ogg");
    EXPECT_EQ(player.wanted(), "battle.ogg");

    player.update(0.49);  // just before the half-way point the old track is still heard, quietly
    EXPECT_EQ(log.music, "town.ogg");
    // There is 0.01 s of the fade-out left, and 0.01 / 0.5 = 0.02.
    EXPECT_NEAR(log.music_gain, 0.02, 1e-9);

    player.update(0.02);  // just after, the new one has started from silence
    EXPECT_EQ(log.music, "battle.ogg");
    // The total is 0.51 s, but the 0.01 s past the swap isn't spent on the fade-in: the new track
    // starts at exactly 0.
    EXPECT_EQ(log.music_gain, 0.0);
    EXPECT_EQ(player.playing(), "battle.ogg");

    player.update(0.5);
    EXPECT_DOUBLE_EQ(log.music_gain, 1.0);
    EXPECT_EQ(log.music_starts, (std::vector<std::string>{"town.ogg", "battle.ogg"}));
}

TEST_F(MusicPlayerTest, AskingForThePlayingTrackAgainNeitherRestartsNorFades) {
    play_fully("town.ogg");
    player.play("town.ogg");
    player.update(0.3);
    EXPECT_DOUBLE_EQ(log.music_gain, 1.0);
    EXPECT_EQ(log.music_starts.size(), 1u);
}

TEST_F(MusicPlayerTest, GoingBackDuringTheFadeOutFadesTheSameTrackBackIn) {
    play_fully("town.ogg");
    player.play("battle.ogg");
    player.update(0.25);
    player.play("town.ogg");
    // The fade-out had come down to 0.5, and the fade-in continues from there, so 0.25 s is enough
    // to be back at 1.
    player.update(0.25);
    EXPECT_DOUBLE_EQ(log.music_gain, 1.0);
    EXPECT_EQ(log.music_starts.size(), 1u);
}

TEST_F(MusicPlayerTest, TheLastRequestDuringAFadeWins) {
    play_fully("town.ogg");
    player.play("battle.ogg");
    player.update(0.25);
    player.play("death.ogg");
    // The fade-out isn't restarted by the second request: 0.25 + 0.3 = 0.55 s passes the half-way
    // point, and battle.ogg is skipped without being opened.
    player.update(0.3);
    EXPECT_EQ(log.music_starts, (std::vector<std::string>{"town.ogg", "death.ogg"}));
}

TEST_F(MusicPlayerTest, StopFadesOutToSilence) {
    play_fully("town.ogg");
    player.stop();
    player.update(0.25);
    EXPECT_EQ(log.music, "town.ogg");
    player.update(0.26);
    EXPECT_EQ(log.music, "");
    EXPECT_EQ(player.playing(), "");
}

TEST_F(MusicPlayerTest, TheBusGainScalesTheFadeLevel) {
    player.set_bus_gain(0.5);
    play_fully("town.ogg");
    EXPECT_DOUBLE_EQ(log.music_gain, 0.5);
    // A new bus gain reaches the device at once, with no update in between.
    player.set_bus_gain(0.0);
    EXPECT_EQ(log.music_gain, 0.0);
}

TEST_F(MusicPlayerTest, ATrackThatWillNotOpenLeavesSilenceAndIsNotRetried) {
    log.broken.insert("broken.ogg");
    play_fully("town.ogg");
    player.play("broken.ogg");
    player.update(0.6);
    EXPECT_EQ(log.music, "");
    EXPECT_EQ(player.playing(), "");
    // The failed request is dropped from the wanted track as well, so later updates have nothing
    // to start.
    EXPECT_EQ(player.wanted(), "");
    player.update(1.0);
    EXPECT_EQ(log.music_starts.size(), 1u);
}

TEST(MusicPlayer, WithoutACrossFadeTheTrackChangesAtOnce) {
    RecordingAudioBackend::Log log;
    RecordingAudioBackend backend{log};
    MusicPlayer player{backend, 0.0};
    player.play("town.ogg");
    // With a fade length of 0 the track is at full level straight from play, without any update.
    EXPECT_EQ(log.music_gain, 1.0);
    player.play("battle.ogg");
    EXPECT_EQ(log.music, "battle.ogg");
    EXPECT_EQ(log.music_gain, 1.0);
}

}  // namespace
