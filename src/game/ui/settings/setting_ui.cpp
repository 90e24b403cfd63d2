#include "game/ui/settings/setting_ui.h"

#include <array>
#include <cmath>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/global/builder.h"
#include "game/global/event_bus.h"
#include "game/global/sound_manager.h"
#include "game/global/tessel_saver.h"
#include "game/ui/interface_click.h"
#include "game/ui/settings/cd_key_panel.h"

namespace game {

namespace {

struct Setting {
    SettingUi::SETTING_KEYS key;
    const char* save_key;
    const char* slider;  // unique names in the prefab
    const char* value_label;
    std::array<const char*, 2> buses;  // nullptr for none
};

constexpr std::array<Setting, 3> SETTINGS{{
    {SettingUi::SETTING_KEYS::AUDIO_MAIN,
     "setting_main_sound",
     "%MainSoundSlider",
     "%MainSoundValue",
     {SoundManager::MASTER_BUS, nullptr}},
    {SettingUi::SETTING_KEYS::AUDIO_SFX,
     "setting_sfx_sound",
     "%SfxSoundSlider",
     "%SfxSoundValue",
     {SoundManager::GAME_BUS, SoundManager::UI_BUS}},
    {SettingUi::SETTING_KEYS::AUDIO_MUSIC,
     "setting_music_sound",
     "%MusicSoundSlider",
     "%MusicSoundValue",
     {SoundManager::MUSIC_BUS, nullptr}},
}};

const Setting& setting_of(SettingUi::SETTING_KEYS key) { return SETTINGS[static_cast<std::size_t>(key)]; }

}  // namespace

const char* SettingUi::save_key(SETTING_KEYS key) { return setting_of(key).save_key; }

engine::HSlider* SettingUi::slider(SETTING_KEYS key) const {
    return get_node_as<engine::HSlider>(setting_of(key).slider);
}

void SettingUi::ready() {
    for (const Setting& s : SETTINGS) {
        if (engine::HSlider* bar = slider(s.key)) {
            bar->value_changed.connect(*this, [this, key = s.key](double) { apply_setting(key); });
        } else {
            engine::log_error("设置页缺少滑块 {}", s.slider);
        }
    }
    // The title bar keeps its own cancel: the click, then the HUD's home page.
    if (auto* button = get_node_as<engine::Button>("%CdKeyBtn"))
        button->pressed.connect(*this, [this] {
            play_interface_click();
            open_cd_key_panel();
        });
    engine::service<EventBus>().load_save.connect(*this, [this] { on_load_save(); });
    for (const Setting& s : SETTINGS) apply_setting(s.key);
}

void SettingUi::apply_setting(SETTING_KEYS key) {
    const engine::HSlider* bar = slider(key);
    if (!bar) return;
    auto& sound = engine::service<SoundManager>();
    for (const char* bus : setting_of(key).buses)
        if (bus) sound.set_bus_volume(bus, bar->get_value());
    show_value(key);
    save_settings();
}

void SettingUi::show_value(SETTING_KEYS key) {
    const engine::HSlider* bar = slider(key);
    auto* label = get_node_as<engine::Label>(setting_of(key).value_label);
    if (bar && label) label->set_text(std::to_string(static_cast<int>(std::lround(bar->get_ratio() * 100))) + "%");
}

void SettingUi::save_settings() const {
    auto& saver = engine::service<TesselSaver>();
    for (const Setting& s : SETTINGS)
        if (const engine::HSlider* bar = slider(s.key)) saver.set_data(s.save_key, bar->get_value());
}

void SettingUi::on_load_save() {
    const auto& saver = engine::service<TesselSaver>();
    // Read all three before moving any slider: each move saves all three values over the stored ones.
    std::array<std::optional<double>, SETTINGS.size()> stored;
    for (std::size_t i = 0; i < SETTINGS.size(); ++i) {
        const engine::Variant value = saver.get_data(SETTINGS[i].save_key);
        if (value.is_number() && std::isfinite(value.to_real()))
            stored[i] = value.to_real();
        else if (!value.is_nil())
            engine::log_warn("存档键 {} 不是音量，保留当前音量", SETTINGS[i].save_key);
    }
    for (std::size_t i = 0; i < SETTINGS.size(); ++i)
        if (engine::HSlider* bar = slider(SETTINGS[i].key); bar && stored[i]) bar->set_value(*stored[i]);
    for (const Setting& s : SETTINGS) apply_setting(s.key);
}

void SettingUi::open_cd_key_panel() {
    if (auto panel = engine::service<Builder>().build(CDkeyPanel::SCENE)) add_child(std::move(panel));
}

}  // namespace game
