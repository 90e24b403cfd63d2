/*
 * Checks that setting a volume brings the number into range, writes it to the saver and sets the
 * gain of its buses, and that a load brings the slot's values back. A value runs from `set` on a
 * field to the saver and the SoundManager. On a load, `load_save` first fills the saver, then the
 * emitted signal makes the state read it, so the signal must follow the load. The last test uses
 * the full game fixture instead, because a load after an ascension also resets fields of Master.
 */
#include "game/ui/settings/settings_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/assets/asset_index.h"
#include "engine/audio/decibels.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/core/log.h"
#include "engine/core/record_types.h"
#include "game/global/event_bus.h"
#include "game/global/game_services.h"
#include "game/global/sound_manager.h"
#include "game/global/tessel_saver.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace {

using KEY = game::SettingsState::SETTING_KEYS;

// The state alone over the services it talks to: no tree, no page.
class SettingsStateTest : public ::testing::Test {
protected:
    // The body runs after all members are built, so the record types are registered after the
    // saver was given `types`, but before a test saves or loads. The quiet log is shared by the
    // process, hence the destructor turns it back.
    SettingsStateTest() {
        engine::set_log_quiet(true);
        game::register_game_record_types(types);
    }
    ~SettingsStateTest() override { engine::set_log_quiet(false); }

    double bus_db(const char* bus) const { return sound.bus_volume_db(bus); }
    double stored(KEY key) const { return saver.get_data(game::SettingsState::save_key(key)).to_real(-1); }

    // Members are built in this order and destroyed in reverse. The directory and the record types
    // must exist before the saver, and the event bus, the saver and the sound manager before the
    // state that is built from them.
    test_support::TempDir dir;
    engine::RecordTypes types;
    engine::Services services;
    game::EventBus& bus = services.emplace<game::EventBus>();
    game::TesselSaver& saver = services.emplace<game::TesselSaver>(dir.path(), types);
    engine::AssetIndex& assets = services.emplace<engine::AssetIndex>(ASCEND_RES_DIR);
    game::SoundManager& sound =
        services.emplace<game::SoundManager>(std::make_unique<engine::SilentAudioBackend>(), assets);
    game::SettingsState& state = services.emplace<game::SettingsState>(bus, saver, sound);
};

TEST_F(SettingsStateTest, EachVolumeIsAGainInRangeWrittenUnderItsKeyAndHeardOnItsBuses) {
    // Each volume must be found among the state's fields by its own name, start at full gain and
    // not be marked as cleared by an ascension.
    for (const KEY key : game::SettingsState::ALL_KEYS) {
        const game::FieldBase* field = state.fields().find(state.volume(key).name());
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(state.volume(key)(), 1.0);
        EXPECT_FALSE(field->cleared_by_ascension()) << field->name();
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        KEY key;
        double given;
        double kept;  // NaN: the value before
        std::vector<const char*> buses;
    };
    // The rows share one state and build on each other. The first sets AUDIO_MAIN to 0.5, so both
    // of the last rows, NaN and minus infinity, must leave it at 0.5. AUDIO_MUSIC goes to 0.75 and
    // then, given -0.5, to 0.0.
    const Case cases[] = {
        {KEY::AUDIO_MAIN, 0.5, 0.5, {"Master"}},             // in range
        {KEY::AUDIO_SFX, 0.25, 0.25, {"GameBus", "UIBus"}},  // both of its buses
        {KEY::AUDIO_MUSIC, 0.75, 0.75, {"Music"}},           // its own bus only
        {KEY::AUDIO_MUSIC, -0.5, 0.0, {"Music"}},            // below: silence
        {KEY::AUDIO_SFX, 3.0, 1.0, {"GameBus", "UIBus"}},    // above: full
        {KEY::AUDIO_MAIN, nan, nan, {"Master"}},             // no number: kept
        {KEY::AUDIO_MAIN, -inf, nan, {"Master"}},            // no gain: kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(game::SettingsState::save_key(c.key));
        // Read before `set`, as the rows that keep the old value are compared with it.
        const double before = state.volume(c.key)();
        state.volume(c.key).set(c.given);
        // NaN is unequal even to itself, so the marker has to be found with `isnan`.
        const double kept = std::isnan(c.kept) ? before : c.kept;
        EXPECT_EQ(state.volume(c.key)(), kept) << c.given;
        EXPECT_EQ(stored(c.key), kept);
        for (const char* bus_name : c.buses) {
            // Silence is minus infinity in decibels. Other gains are turned back to linear and
            // compared within 1e-9, because the way through decibels rounds.
            if (kept == 0) {
                EXPECT_TRUE(std::isinf(bus_db(bus_name)) && bus_db(bus_name) < 0) << bus_name;
            } else {
                EXPECT_NEAR(engine::db_to_linear(bus_db(bus_name)), kept, 1e-9) << bus_name;
            }
        }
    }
}

TEST_F(SettingsStateTest, ALoadRestoresTheSlotsVolumesAndWritesTheOnesANewSlotLacks) {
    state.main_sound.set(0.3);
    state.music_sound.set(0.6);
    ASSERT_TRUE(saver.save(saver.save_path()));
    // 0.9 differs from both saved numbers, so a load that changed nothing would fail below.
    state.main_sound.set(0.9);
    state.music_sound.set(0.9);
    ASSERT_EQ(saver.load_save(saver.save_path()), game::LoadResult::OK);
    bus.load_save.emit();
    EXPECT_EQ(state.main_sound(), 0.3);
    EXPECT_EQ(state.music_sound(), 0.6);
    EXPECT_NEAR(engine::db_to_linear(bus_db("Music")), 0.6, 1e-9);

    // A new slot holds no volume: the current ones stay and are written.
    state.sfx_sound.set(0.4);
    // EMPTY means there is nothing to restore. The state now holds 0.3, 0.4 and 0.6 for main,
    // effects and music, and the signal must write all three for the new slot.
    ASSERT_EQ(saver.load_save(saver.save_path3()), game::LoadResult::EMPTY);
    bus.load_save.emit();
    EXPECT_EQ(state.sfx_sound(), 0.4);
    for (const KEY key : game::SettingsState::ALL_KEYS) EXPECT_EQ(stored(key), state.volume(key)());
}

TEST(SettingsStateInTheGame, TheLoadAfterAnAscensionKeepsTheVolumesOfTheSlot) {
    test_support::GameFixture fixture;
    auto& state = fixture.services.get<game::SettingsState>();
    const std::string slot = fixture.saver->save_path();
    state.main_sound.set(0.3);
    // The ascension saves the slot with its flag set; its load resets Master's progress fields.
    fixture.master->current_save_slot.set(slot);
    // The coins are the witness: they drop to 0 only if the load was treated as one after an
    // ascension. Without that, the volume check at the end would prove no more than an ordinary
    // load does.
    fixture.master->coins.set(500);
    fixture.master->flyed_just_now.set(true);
    // Changed after the slot was saved with 0.3, so getting 0.3 back shows that the value came
    // from the slot.
    state.main_sound.set(0.9);
    ASSERT_EQ(fixture.saver->load_save(slot), game::LoadResult::OK);
    fixture.bus->load_save.emit();
    EXPECT_EQ(fixture.master->coins(), 0) << "not the ascension's load";
    EXPECT_EQ(state.main_sound(), 0.3);
}

}  // namespace
