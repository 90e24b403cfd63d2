#include "game/ui/settings/settings_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/audio/decibels.h"
#include "game/global/sound_manager.h"
#include "support/game_fixture.h"

namespace {

using KEY = game::SettingsState::SETTING_KEYS;

class SettingsStateTest : public ::testing::Test {
protected:
    double bus_gain(const char* bus) const {
        return engine::db_to_linear(fixture.services.get<game::SoundManager>().bus_volume_db(bus));
    }
    double stored(KEY key) const { return fixture.saver->get_data(game::SettingsState::save_key(key)).to_real(-1); }

    test_support::GameFixture fixture;
    game::SettingsState& state = fixture.services.get<game::SettingsState>();
};

TEST_F(SettingsStateTest, EachVolumeIsAGainInRangeWrittenUnderItsKeyAndHeardOnItsBuses) {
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
    const Case cases[] = {
        {KEY::AUDIO_MAIN, 0.5, 0.5, {"Master"}},
        {KEY::AUDIO_SFX, 0.25, 0.25, {"GameBus", "UIBus"}},
        {KEY::AUDIO_MUSIC, 0.75, 0.75, {"Music"}},
        {KEY::AUDIO_MUSIC, -0.5, 0.0, {"Music"}},
        {KEY::AUDIO_SFX, 3.0, 1.0, {"GameBus", "UIBus"}},
        {KEY::AUDIO_MAIN, nan, nan, {"Master"}},
        {KEY::AUDIO_MAIN, -inf, nan, {"Master"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(game::SettingsState::save_key(c.key));
        const double before = state.volume(c.key)();
        state.volume(c.key).set(c.given);
        const double kept = std::isnan(c.kept) ? before : c.kept;
        EXPECT_EQ(state.volume(c.key)(), kept) << c.given;
        EXPECT_EQ(stored(c.key), kept);
        for (const char* bus : c.buses) {
            if (kept == 0) {
                EXPECT_TRUE(std::isinf(fixture.services.get<game::SoundManager>().bus_volume_db(bus))) << bus;
            } else {
                EXPECT_NEAR(bus_gain(bus), kept, 1e-9) << bus;
            }
        }
    }
}

TEST_F(SettingsStateTest, ALoadRestoresTheSlotsVolumesAlsoAfterAnAscensionAndWritesTheMissingOnes) {
    const std::string slot = fixture.saver->save_path();
    state.main_sound.set(0.3);
    state.music_sound.set(0.6);
    // The ascension saves the slot with its flag set; its load resets the progress fields.
    fixture.master->current_save_slot.set(slot);
    fixture.master->flyed_just_now.set(true);
    state.main_sound.set(0.9);
    state.music_sound.set(0.9);
    ASSERT_EQ(fixture.saver->load_save(slot), game::LoadResult::OK);
    fixture.bus->load_save.emit();
    EXPECT_EQ(state.main_sound(), 0.3);
    EXPECT_EQ(state.music_sound(), 0.6);
    EXPECT_NEAR(bus_gain("Music"), 0.6, 1e-9);

    // A new slot holds no volume: the current ones stay and are written, no page needed.
    state.sfx_sound.set(0.4);
    ASSERT_EQ(fixture.saver->load_save(fixture.saver->save_path3()), game::LoadResult::EMPTY);
    fixture.bus->load_save.emit();
    EXPECT_EQ(state.sfx_sound(), 0.4);
    for (const KEY key : game::SettingsState::ALL_KEYS) EXPECT_EQ(stored(key), state.volume(key)());
}

}  // namespace
