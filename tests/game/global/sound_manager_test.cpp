/*
 * Exercises the sound manager through an audio backend that records what it is asked to play, so
 * buses, file choices and gains can be checked without hearing anything. The fixture writes a
 * small JSON index into a temporary folder, and make() builds an index object from it and a
 * manager on top; a sound path then goes through the index to a Flare file and on to the backend's
 * log, which the tests read. The last test leaves the fixture aside and looks up the game's own
 * sound names in the built resource folder.
 */
#include "game/global/sound_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <filesystem>

#include "engine/audio/recording_audio_backend.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "game/global/const.h"
#include "game/global/master.h"
#include "support/temp_dir.h"

using game::SoundManager;
using test_support::RecordingAudioBackend;
using test_support::TempDir;

namespace {

class SoundManagerTest : public ::testing::Test {
protected:
    // Quiet logging comes first because several tests feed in bad entries on purpose. The index
    // mixes absolute files, one relative file and one value that is a number, so each kind of
    // lookup has an entry.
    SoundManagerTest() {
        engine::set_log_quiet(true);
        std::filesystem::create_directories(dir.path() / "Assets");
        test_support::write_bytes(dir.path() / "Assets/audio_index.json", R"({"sounds": {
            "Assets/Sounds/Click.mp3": "/flare/soundfx/inventory/inventory_page.ogg",
            "Assets/Sounds/Sfx/Hit.mp3": "/flare/soundfx/melee_attack.ogg",
            "Assets/Sounds/Music/SoothingBackyard.ogg": "/flare/music/town_theme.ogg",
            "Assets/Sounds/Music/Action.ogg": "music/battle_theme.ogg",
            "Assets/Sounds/Broken.ogg": 7
        }})");
    }
    ~SoundManagerTest() override { engine::set_log_quiet(false); }

    // Each manager reads the index as the files stand when it is made.
    SoundManager make() {
        // A deque leaves references to earlier elements valid when another is appended, which a
        // vector would not. This matters where one test makes two managers that are alive
        // together.
        indexes.emplace_back(dir.path());
        // The manager takes ownership of the backend, so the recording goes to the fixture's log,
        // which the test can still read.
        return SoundManager(std::make_unique<RecordingAudioBackend>(log), indexes.back());
    }

    // Declared first and so destroyed last: the folder is still there while the indexes and the
    // log go away.
    TempDir dir;
    std::deque<engine::AssetIndex> indexes;
    RecordingAudioBackend::Log log;
};

TEST_F(SoundManagerTest, GameAndInterfaceSoundsGoToTheirBusesAsTheirFlareFiles) {
    SoundManager sound = make();
    EXPECT_TRUE(sound.play_ui_sound("Assets/Sounds/Click.mp3"));
    EXPECT_TRUE(sound.play_sound("Assets/Sounds/Sfx/Hit.mp3"));
    ASSERT_EQ(log.sounds.size(), 2u);
    EXPECT_EQ(log.sounds[0].file, "/flare/soundfx/inventory/inventory_page.ogg");
    EXPECT_EQ(log.sounds[0].bus, "UIBus");
    EXPECT_EQ(log.sounds[1].file, "/flare/soundfx/melee_attack.ogg");
    EXPECT_EQ(log.sounds[1].bus, "GameBus");
}

TEST_F(SoundManagerTest, MusicLoopsOnTheMusicBusAndARelativeFileIsTakenFromTheDataFolder) {
    SoundManager sound = make();
    EXPECT_TRUE(sound.play_music("Assets/Sounds/Music/Action.ogg"));
    // The index value has no leading slash, so it is joined to the folder the index was built
    // from; the values with one are used as they stand.
    EXPECT_EQ(log.music, (dir.path() / "music/battle_theme.ogg").string());
    EXPECT_EQ(sound.audio().music().wanted(), log.music);
}

TEST_F(SoundManagerTest, AnUnmappedPathPlaysNothing) {
    SoundManager sound = make();
    // Three ways to have no file: a path the index lacks, a path whose value is the number 7, and
    // an empty path.
    for (const char* path : {"Assets/Sounds/Nothing.ogg", "Assets/Sounds/Broken.ogg", ""}) {
        EXPECT_FALSE(sound.play_sound(path)) << path;
        EXPECT_FALSE(sound.play_ui_sound(path)) << path;
        EXPECT_FALSE(sound.play_music(path)) << path;
        EXPECT_EQ(sound.file_for(path), "") << path;
    }
    // Checked after the loop so that a refused call that still reached the backend would show up
    // here.
    EXPECT_TRUE(log.sounds.empty());
    EXPECT_TRUE(log.music_starts.empty());
}

TEST_F(SoundManagerTest, WithoutAnIndexTheGameRunsSilently) {
    // The file has to go before make(), since a later removal would not affect an index already
    // read.
    std::filesystem::remove(dir.path() / "Assets/audio_index.json");
    SoundManager sound = make();
    EXPECT_FALSE(sound.play_ui_sound("Assets/Sounds/Click.mp3"));
    test_support::write_bytes(dir.path() / "Assets/audio_index.json", "{ not json");
    SoundManager broken = make();
    EXPECT_FALSE(broken.play_ui_sound("Assets/Sounds/Click.mp3"));
}

// The settings sliders: linear gains become decibels on the bus; 0 silences it.
TEST_F(SoundManagerTest, SliderGainsBecomeBusDecibels) {
    SoundManager sound = make();
    EXPECT_TRUE(sound.set_bus_volume("Music", 0.5));
    // Decibels are 20 * log10(gain): for 0.5 that is 20 * -0.30103 = -6.0206.
    EXPECT_NEAR(sound.bus_volume_db("Music"), -6.0206, 1e-4);
    EXPECT_TRUE(sound.set_bus_volume("UIBus", 0.0));
    // The logarithm of 0 is minus infinity. isinf() accepts either sign, hence the second
    // condition.
    EXPECT_TRUE(std::isinf(sound.bus_volume_db("UIBus")) && sound.bus_volume_db("UIBus") < 0);
    EXPECT_FALSE(sound.set_bus_volume("Voice", 1.0));

    // Played after the sliders moved: the interface sound carries its bus's gain of 0, while the
    // game sound keeps 1.0 because its bus was not changed.
    sound.play_ui_sound("Assets/Sounds/Click.mp3");
    sound.play_sound("Assets/Sounds/Sfx/Hit.mp3");
    ASSERT_EQ(log.sounds.size(), 2u);
    EXPECT_EQ(log.sounds[0].gain, 0.0);
    EXPECT_EQ(log.sounds[1].gain, 1.0);
}

TEST_F(SoundManagerTest, FollowingTheTreeDrivesTheCrossFade) {
    // Declared before the manager, so the tree outlives the manager that follows it.
    engine::SceneTree tree;
    SoundManager sound = make();
    sound.follow(tree);
    sound.play_music("Assets/Sounds/Music/SoothingBackyard.ogg");
    tree.step_physics(29);  // just under the half-second fade-in
    EXPECT_LT(log.music_gain, 1.0);
    // The 30th step completes the fade: half a second in 30 steps means 60 steps a second, and 29
    // of them reach only about 0.483 s.
    tree.step_physics(1);
    EXPECT_DOUBLE_EQ(log.music_gain, 1.0);

    sound.play_music("Assets/Sounds/Music/Action.ogg");
    tree.step_physics(31);  // out and a frame into the new track
    EXPECT_EQ(log.music, (dir.path() / "music/battle_theme.ogg").string());
}

// Every sound the game names is mapped, in the built resource folder, to a Flare file that is there.
TEST(SoundIndex, EverySoundTheGameNamesHasAFlareFile) {
    const engine::AssetIndex assets(ASCEND_RES_DIR);
    // Only the lookup is tested here, so a silent backend is enough.
    SoundManager sound(std::make_unique<engine::SilentAudioBackend>(), assets);
    std::vector<std::string> paths = {game::Master::CLICK_SOUNDS, game::Master::POPUP_SOUNDS, game::Master::HIT_SOUNDS};
    for (const auto& entry : game::Const::SOUNDS) paths.emplace_back(entry.value);
    for (const std::string& path : paths) {
        const std::string file = sound.file_for(path);
        EXPECT_FALSE(file.empty()) << path;
        // is_regular_file() is also false for a path that does not exist, so a missing file and a
        // folder both fail, and the message shows the name with its mapping.
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << path << " → " << file;
    }
}

}  // namespace
