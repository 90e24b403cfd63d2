// SettingsState: the settings of a slot, the three volumes, declared as a field table (field_table.h). Each is a
// linear gain 0..1 (0 silences), starts at 1, is kept by the ascension and is written under its save key on every
// change, which also sets the gain of its buses. A load of the slot restores them. One instance lives in the
// service registry, provided by the settings system; the settings page reads and writes through it.
#pragma once

#include <array>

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

    Field<double>& volume(SETTING_KEYS key);
    const Field<double>& volume(SETTING_KEYS key) const;
    // "setting_main_sound", "setting_sfx_sound", "setting_music_sound".
    static const char* save_key(SETTING_KEYS key);

    // Every bus at its volume and every volume written: the settings page does it when it opens.
    void apply_all();
    const FieldTable& fields() const { return fields_; }

private:
    void on_load_save();
    void set_buses(SETTING_KEYS key);
};

}  // namespace game
