/*
 * Connects each setting to what it changes: volumes to sound buses, the text size to the
 * interface's theme. A field's set() passes the value through its rule and then runs its reaction,
 * set_buses() or apply_text_scale(). A load takes the other path: on_load_save() restores the
 * whole table first and then calls apply_all(), which applies the values and writes them back to
 * the slot.
 */
#include "game/ui/settings/settings_state.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/ui/gui.h"
#include "engine/ui/theme.h"
#include "game/global/event_bus.h"
#include "game/global/sound_manager.h"

namespace game {

namespace {

struct Volume {
    const char* name;
    const char* save_key;
    std::array<const char*, 2> buses;  // nullptr for none
};

// In SETTING_KEYS order.
constexpr std::array<Volume, 3> VOLUMES{{
    {"main_sound", "setting_main_sound", {SoundManager::MASTER_BUS, nullptr}},
    {"sfx_sound", "setting_sfx_sound", {SoundManager::GAME_BUS, SoundManager::UI_BUS}},
    {"music_sound", "setting_music_sound", {SoundManager::MUSIC_BUS, nullptr}},
}};

const Volume& volume_of(SettingsState::SETTING_KEYS key) { return VOLUMES[static_cast<std::size_t>(key)]; }

// In SETTING_KEYS order like VOLUMES, since volume() indexes it with the key's number. If the two
// orders differed, a slider would change another setting's buses.
constexpr std::array<Field<double> SettingsState::*, 3> FIELDS{&SettingsState::main_sound, &SettingsState::sfx_sound,
                                                               &SettingsState::music_sound};

}  // namespace

SettingsState::SettingsState(EventBus& bus, TesselSaver& saver, SoundManager& sound)
    : sound_(sound), fields_("Settings", saver) {
    bus.load_save.connect(*this, [this] { on_load_save(); });
}

// Runs while the volume fields are still being constructed, so it reads only the constant table;
// the lambdas reach the field through the key later, when they are called.
FieldDecl<double> SettingsState::volume_decl(SETTING_KEYS key) {
    const Volume& v = volume_of(key);
    return {.name = v.name,
            .key = v.save_key,
            .start = 1.0,
            // A gain outside 0..1 is taken to its end; what is no gain at all leaves the volume as it was.
            .rule =
                [this, key](double gain) {
                    // 1.7 becomes 1.0 and -0.2 becomes 0.0. NaN and the infinities fail the test
                    // and fall through to the current volume.
                    if (std::isfinite(gain)) return std::clamp(gain, 0.0, 1.0);
                    engine::log_warn("存档键 {} 不是音量，保留当前音量", volume_of(key).save_key);
                    return volume(key)();
                },
            .after_set = [this, key] { set_buses(key); }};
}

Field<double>& SettingsState::volume(SETTING_KEYS key) { return this->*FIELDS[static_cast<std::size_t>(key)]; }

const Field<double>& SettingsState::volume(SETTING_KEYS key) const {
    return this->*FIELDS[static_cast<std::size_t>(key)];
}

const char* SettingsState::save_key(SETTING_KEYS key) { return volume_of(key).save_key; }

void SettingsState::set_buses(SETTING_KEYS key) {
    for (const char* bus : volume_of(key).buses)
        if (bus) sound_.set_bus_volume(bus, volume(key)());
}

// Starts from the smallest size and moves on only for a strictly smaller distance. 112 is 12 from
// 100 and 13 from 125, so it gives 100; 113 gives 125. Anything above 150 ends at 150.
std::int64_t SettingsState::nearest_text_scale(std::int64_t percent) {
    std::int64_t best = TEXT_SCALES.front();
    for (const std::int64_t scale : TEXT_SCALES)
        if (std::llabs(scale - percent) < std::llabs(best - percent)) best = scale;
    return best;
}

void SettingsState::apply_text_scale() {
    engine::Gui* gui = engine::Services::exists() ? engine::Services::current().find<engine::Gui>() : nullptr;
    if (!gui) return;
    if (text_scale() == TEXT_SCALES.front()) {
        gui->set_theme(nullptr);
        return;
    }
    // Works on a copy, so the shared standard theme keeps its own scale; 125 percent becomes a
    // factor of 1.25.
    auto theme = std::make_shared<engine::Theme>(*engine::Theme::standard());
    theme->text_scale = static_cast<double>(text_scale()) / 100.0;
    gui->set_theme(std::move(theme));
}

void SettingsState::apply_all() {
    for (const SETTING_KEYS key : ALL_KEYS) set_buses(key);
    apply_text_scale();
    fields_.write_all();
}

void SettingsState::on_load_save() {
    // A slot without a volume (a new one) or with a strange one keeps the current volume, and gets it written.
    fields_.restore_all();
    apply_all();
}

}  // namespace game
