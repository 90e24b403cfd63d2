// The real SDL_mixer device, opened on SDL's dummy driver so that no sound card is needed.
#include "engine/audio/sdl_audio_backend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/silent_audio_backend.h"
#include "engine/core/log.h"
#include "support/scoped_env.h"

using namespace engine;
using test_support::ScopedEnv;

namespace {

// The test that plays real files reads them from this absolute path, so it needs the Flare game
// data installed there.
const std::string FLARE = "/usr/share/games/flare/mods/fantasycore/";

// Sets the dummy driver for tests that open the SDL device directly. The tests of
// open_audio_backend below don't use this fixture, because they need a driver name that fails.
class SdlAudioBackendTest : public ::testing::Test {
protected:
    SdlAudioBackendTest() { set_log_quiet(true); }
    ~SdlAudioBackendTest() override { set_log_quiet(false); }

    // Has to be set before a test body opens the device, since SDL reads this variable when its
    // audio starts up.
    ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
};

TEST_F(SdlAudioBackendTest, PlaysFlareEffectsAndMusicOnTheDummyDevice) {
    const std::string click = FLARE + "soundfx/inventory/inventory_page.ogg";
    const std::string music = FLARE + "music/town_theme.ogg";
    // Missing files fail the test here with a clear message; it isn't skipped.
    ASSERT_TRUE(std::filesystem::exists(click) && std::filesystem::exists(music)) << "flare-game is not installed";

    auto backend = SdlAudioBackend::open();
    ASSERT_NE(backend, nullptr);
    EXPECT_TRUE(backend->play_sound(click, "UIBus", 1.0));
    EXPECT_EQ(backend->playing_sound_count(), 1);
    backend->set_bus_gain("UIBus", 0.5);

    EXPECT_TRUE(backend->start_music(music, 0.0));
    // Music started at gain 0 still counts as playing.
    EXPECT_TRUE(backend->is_music_playing());
    backend->stop_music();
    EXPECT_FALSE(backend->is_music_playing());
}

TEST_F(SdlAudioBackendTest, AFileThatIsNotThereIsRefused) {
    auto backend = SdlAudioBackend::open();
    ASSERT_NE(backend, nullptr);
    EXPECT_FALSE(backend->play_sound("/nonexistent/click.ogg", "UIBus", 1.0));
    EXPECT_FALSE(backend->play_sound("/nonexistent/click.ogg", "UIBus", 1.0));  // remembered, still refused
    EXPECT_FALSE(backend->start_music("/nonexistent/music.ogg", 1.0));
    EXPECT_FALSE(backend->is_music_playing());
}

TEST_F(SdlAudioBackendTest, OneDeviceAtATimeAndItCanBeOpenedAgainAfterClosing) {
    {
        auto first = SdlAudioBackend::open();
        ASSERT_NE(first, nullptr);
        // The second open gives null while the first device is held. Leaving this block destroys
        // the first one, which is what lets the open after it succeed.
        EXPECT_EQ(SdlAudioBackend::open(), nullptr);
    }
    EXPECT_NE(SdlAudioBackend::open(), nullptr);
}

TEST(OpenAudioBackend, WithoutAUsableDriverTheGameRunsSilent) {
    set_log_quiet(true);
    ScopedEnv driver{"SDL_AUDIODRIVER", "no-such-driver"};
    // The argument is the headless choice: with false the driver named in the environment is used,
    // and as it can't be opened, a silent backend comes back instead of null.
    auto backend = open_audio_backend(false);
    set_log_quiet(false);
    EXPECT_NE(dynamic_cast<SilentAudioBackend*>(backend.get()), nullptr);
}

TEST(OpenAudioBackend, HeadlessRunsUseTheDummyDriverWhateverTheEnvironmentSays) {
    ScopedEnv driver{"SDL_AUDIODRIVER", "no-such-driver"};
    auto backend = open_audio_backend(true);
    // The cast tells the real device from the silent fallback, and a null backend would fail here
    // too.
    EXPECT_NE(dynamic_cast<SdlAudioBackend*>(backend.get()), nullptr);
    // SDL reports the driver in use at this moment, so the question must be asked while the
    // backend is still alive.
    EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
}

}  // namespace
