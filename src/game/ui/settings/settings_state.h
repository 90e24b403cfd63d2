// SettingsState: the settings of a slot, declared as a field table (field_table.h): the three volumes, each a
// linear gain 0..1 (0 silences) that sets the gain of its buses; the text size (100, 125 or 150 %), which every
// screen follows through the interface's theme; reduce flashes, which the hit flashes and white-outs ask; and the
// battle screen's live damage per second. Each is kept by the ascension and written under its save key on every
// change. A load of the slot restores them. One instance lives in the
// service registry, provided by the settings system; the settings page reads and writes through it.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/object.h"
#include "game/global/field_table.h"

namespace game {

class EventBus;
class SoundManager;
class TesselSaver;

class SettingsState : public engine::Object {
public:
    enum class SETTING_KEYS { AUDIO_MAIN, AUDIO_SFX, AUDIO_MUSIC };
    static constexpr std::array ALL_KEYS{SETTING_KEYS::AUDIO_MAIN, SETTING_KEYS::AUDIO_SFX, SETTING_KEYS::AUDIO_MUSIC};

private:
    // First, so that the fields' rules and reactions can reach them.
    SoundManager& sound_;
    FieldTable fields_;

    FieldDecl<double> volume_decl(SETTING_KEYS key);

public:
    SettingsState(EventBus& bus, TesselSaver& saver, SoundManager& sound);

    Field<double> main_sound{fields_, volume_decl(SETTING_KEYS::AUDIO_MAIN)};
    Field<double> sfx_sound{fields_, volume_decl(SETTING_KEYS::AUDIO_SFX)};
    Field<double> music_sound{fields_, volume_decl(SETTING_KEYS::AUDIO_MUSIC)};
    // The battle screen's live damage per second.
    Field<bool> show_dps{fields_, {.name = "show_dps", .key = "setting_show_dps", .start = true}};
    // Percent of the standard type sizes; any other number is taken to the nearest of TEXT_SCALES.
    static constexpr std::array<std::int64_t, 3> TEXT_SCALES{100, 125, 150};
    Field<std::int64_t> text_scale{fields_,
                                   {.name = "text_scale",
                                    .key = "setting_text_scale",
                                    .start = 100,
                                    .rule = nearest_text_scale,
                                    .after_set = [this] { apply_text_scale(); }}};
    // Hit flashes, screen shakes and white-outs stay off (flashes_reduced()).
    Field<bool> reduce_flashes{fields_, {.name = "reduce_flashes", .key = "setting_reduce_flashes", .start = false}};

    Field<double>& volume(SETTING_KEYS key);
    const Field<double>& volume(SETTING_KEYS key) const;
    // "setting_main_sound", "setting_sfx_sound", "setting_music_sound".
    static const char* save_key(SETTING_KEYS key);

    static std::int64_t nearest_text_scale(std::int64_t percent);
    // Every bus at its volume, the text size on the interface and every setting written: the settings page does it
    // when it opens.
    void apply_all();
    const FieldTable& fields() const { return fields_; }

private:
    void on_load_save();
    void set_buses(SETTING_KEYS key);
    // The interface's theme at the text size (none of its own at 100 %); nothing before the interface exists.
    void apply_text_scale();
};

}  // namespace game
