/*
 * Drives the volume page through its sliders and checks the whole path of a value: slider, label,
 * bus volume in decibels and the number kept in the saver. The fixture builds the page once per
 * test, `set_all` brings it to a known state, and `bus_db` and `stored` read the two far ends. The
 * way back has two steps: the saver's data is filled first, by `set_data` or `load_save`, and then
 * the bus's `load_save` signal makes the page read it. The last test leaves the volumes and counts
 * the panels opened by the gift code button.
 */
#include "game/ui/settings/setting_ui.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/audio/decibels.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/global/sound_manager.h"
#include "game/ui/settings/cd_key_panel.h"
#include "support/game_fixture.h"

namespace {

using KEY = game::SettingUi::SETTING_KEYS;
// The order counts: the loading test pairs ALL_KEYS[i] with expected[i].
constexpr KEY ALL_KEYS[] = {KEY::AUDIO_MAIN, KEY::AUDIO_SFX, KEY::AUDIO_MUSIC};
const char* const ALL_BUSES[] = {"Master", "GameBus", "UIBus", "Music"};

class SettingUiTest : public ::testing::Test {
protected:
    SettingUiTest() { page = fixture.instance<game::SettingUi>("Scene/UI/SettingUi"); }

    // The fallback -1 lies outside the range 0 to 1, so a value that is absent or no number cannot
    // pass for a volume.
    double stored(KEY key) const { return fixture.saver->get_data(game::SettingUi::save_key(key)).to_real(-1); }
    double bus_db(const char* bus) { return fixture.services.get<game::SoundManager>().bus_volume_db(bus); }
    // Goes through the sliders, so it also saves the values and sets the buses, as a player's
    // change does.
    void set_all(double a, double b, double c) {
        page->slider(KEY::AUDIO_MAIN)->set_value(a);
        page->slider(KEY::AUDIO_SFX)->set_value(b);
        page->slider(KEY::AUDIO_MUSIC)->set_value(c);
    }
    // The bus at the linear gain, -inf included.
    void expect_bus_at(const char* bus, double gain) {
        // Gain 0 is minus infinity in decibels. EXPECT_NEAR cannot compare it, since the
        // difference of two equal infinities is NaN and fails, so the sign and the infinity are
        // tested instead.
        if (gain == 0) {
            EXPECT_TRUE(std::isinf(bus_db(bus)) && bus_db(bus) < 0) << bus;
        } else {
            EXPECT_NEAR(bus_db(bus), engine::linear_to_db(gain), 1e-9) << bus;
        }
    }

    test_support::GameFixture fixture;
    game::SettingUi* page = nullptr;
};

TEST_F(SettingUiTest, EachSliderSetsTheLinearGainOfItsOwnBuses) {
    ASSERT_TRUE(page);
    struct Case {
        KEY key;
        double value;
        std::set<std::string> buses;
        const char* label;
        const char* shown;
    };
    // Each row moves one slider. For AUDIO_SFX, 0.25 must put GameBus and UIBus at about -12.04 dB
    // and show "25%", while Master and Music stay at gain 1, which is 0 dB.
    const Case cases[] = {
        {KEY::AUDIO_MAIN, 0.5, {"Master"}, "%MainSoundValue", "50%"},
        {KEY::AUDIO_SFX, 0.25, {"GameBus", "UIBus"}, "%SfxSoundValue", "25%"},
        {KEY::AUDIO_MUSIC, 0.0, {"Music"}, "%MusicSoundValue", "0%"},  // silence
    };
    for (const Case& c : cases) {
        // Puts every bus back to gain 1, so a value from the row before cannot hide or cause a
        // failure on a bus this row must not touch.
        set_all(1, 1, 1);
        page->slider(c.key)->set_value(c.value);
        for (const char* bus : ALL_BUSES) expect_bus_at(bus, c.buses.contains(bus) ? c.value : 1.0);
        EXPECT_EQ(page->get_node_as<engine::Label>(c.label)->get_text(), c.shown);
    }
    // The player's way: a press in the middle of the track.
    set_all(1, 1, 1);
    ASSERT_TRUE(fixture.click(*page->slider(KEY::AUDIO_MAIN)));
    expect_bus_at("Master", 0.5);
}

TEST_F(SettingUiTest, TheValuesAreSavedWhenThePageOpensAndOnEveryChange) {
    ASSERT_TRUE(page);
    // No slider has moved yet, so these numbers can only have been saved by the page as it opened.
    for (const KEY key : ALL_KEYS) EXPECT_EQ(stored(key), 1.0);
    page->slider(KEY::AUDIO_SFX)->set_value(0.3);
    EXPECT_EQ(stored(KEY::AUDIO_MAIN), 1.0);
    EXPECT_DOUBLE_EQ(stored(KEY::AUDIO_SFX), 0.3);
    EXPECT_EQ(stored(KEY::AUDIO_MUSIC), 1.0);
}

TEST_F(SettingUiTest, LoadingRestoresAllThreeVolumesOfTheSlot) {
    ASSERT_TRUE(page);
    // Writing to the saver moves no slider yet; the page takes the three values when the signal
    // goes out.
    fixture.saver->set_data("setting_main_sound", 0.2);
    fixture.saver->set_data("setting_sfx_sound", 0.4);
    fixture.saver->set_data("setting_music_sound", 0.6);
    fixture.bus->load_save.emit();
    // Moving the first slider saves all three: the other two must not be overwritten before they are read.
    const double expected[] = {0.2, 0.4, 0.6};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(page->slider(ALL_KEYS[i])->get_value(), expected[i]);
        EXPECT_DOUBLE_EQ(stored(ALL_KEYS[i]), expected[i]);
    }
    expect_bus_at("Master", 0.2);
    expect_bus_at("GameBus", 0.4);
    expect_bus_at("UIBus", 0.4);
    expect_bus_at("Music", 0.6);
}

TEST_F(SettingUiTest, EachSlotKeepsItsOwnVolumes) {
    ASSERT_TRUE(page);
    const std::string slots[] = {fixture.saver->save_path(), fixture.saver->save_path2()};
    // Both slots are filled from the same page. When the loop starts, the page still holds the
    // second set, so loading the first slot has to move main from 0.9 to 0.3 and music from 0.0 to
    // 0.7.
    set_all(0.3, 0.5, 0.7);
    ASSERT_TRUE(fixture.saver->save(slots[0]));
    set_all(0.9, 0.1, 0.0);
    ASSERT_TRUE(fixture.saver->save(slots[1]));
    for (const auto& [slot, main, music] : {std::tuple{slots[0], 0.3, 0.7}, std::tuple{slots[1], 0.9, 0.0}}) {
        // The signal must come last: it makes the page read the data that `load_save` has just put
        // into the saver.
        fixture.master->current_save_slot.set(slot);
        ASSERT_EQ(fixture.saver->load_save(slot), game::LoadResult::OK);
        fixture.bus->load_save.emit();
        EXPECT_DOUBLE_EQ(page->slider(KEY::AUDIO_MAIN)->get_value(), main) << slot;
        EXPECT_DOUBLE_EQ(page->slider(KEY::AUDIO_MUSIC)->get_value(), music) << slot;
        // The second slot's music is 0.0, so this also covers a restored silence.
        expect_bus_at("Music", music);
    }
}

TEST_F(SettingUiTest, MissingOrStrangeStoredValuesLeaveTheSlidersAsTheyAre) {
    ASSERT_TRUE(page);
    // Nothing at all, a text and a NaN: three values that give no volume.
    const engine::Variant values[] = {engine::Variant{}, engine::Variant("loud"), engine::Variant(std::nan(""))};
    for (const engine::Variant& value : values) {
        set_all(0.7, 0.7, 0.7);
        // Nothing was saved under this path, so the load reports EMPTY and the slot holds no
        // volume. `set_all` has to run before it, because it saves 0.7 itself and would fill the
        // key again.
        ASSERT_EQ(fixture.saver->load_save(fixture.saver->save_path3()), game::LoadResult::EMPTY);
        if (!value.is_nil()) fixture.saver->set_data("setting_main_sound", value);
        fixture.bus->load_save.emit();
        EXPECT_DOUBLE_EQ(page->slider(KEY::AUDIO_MAIN)->get_value(), 0.7) << value.describe();
        expect_bus_at("Master", 0.7);
        // The page's own value replaces the strange one in the saver, so the key holds a usable
        // number again.
        EXPECT_DOUBLE_EQ(stored(KEY::AUDIO_MAIN), 0.7) << value.describe();
    }
    // A value out of range comes back clamped.
    fixture.saver->set_data("setting_sfx_sound", 5.0);
    fixture.bus->load_save.emit();
    EXPECT_EQ(page->slider(KEY::AUDIO_SFX)->get_value(), 1.0);
}

TEST_F(SettingUiTest, TheGiftCodeButtonOpensAPanelOverThePage) {
    ASSERT_TRUE(page);
    auto* button = page->get_node_as<engine::Button>("%CdKeyBtn");
    ASSERT_TRUE(button);
    // Counts the page's direct children only, as that is where the panels are added. A comparison
    // adds 1 or 0.
    const auto panels = [this] {
        int n = 0;
        for (engine::Node* child : page->get_children()) n += dynamic_cast<game::CDkeyPanel*>(child) != nullptr;
        return n;
    };
    ASSERT_TRUE(fixture.click(*button));
    EXPECT_EQ(panels(), 1);
    // Checked before the second click, so the one sound belongs to the first press alone.
    ASSERT_EQ(fixture.played.size(), 1u);
    EXPECT_EQ(fixture.played[0].bus, "UIBus");
    // The panel covers the page, button included; opening another is still possible.
    ASSERT_TRUE(fixture.click(*button));
    EXPECT_EQ(panels(), 1);
    page->open_cd_key_panel();
    EXPECT_EQ(panels(), 2);
}

}  // namespace
