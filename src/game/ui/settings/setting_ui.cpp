/*
 * Connects the controls of the settings page to SettingsState and shows what that state holds.
 * Input goes one way, from a control's signal to a field's set(), and show_settings() brings the
 * values back to the controls when the page opens, after a load and after a text size is chosen.
 * The page keeps no copy of a setting, so the state is the one source for both directions. The two
 * panels are built on demand and become children of the page.
 */
#include "game/ui/settings/setting_ui.h"

#include <array>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/global/builder.h"
#include "game/global/event_bus.h"
#include "game/slot_transfer/slot_transfer_panel.h"
#include "game/ui/interface_click.h"
#include "game/ui/settings/cd_key_panel.h"

namespace game {

namespace {

struct Setting {
    SettingUi::SETTING_KEYS key;
    const char* slider;  // unique names in the prefab
    const char* value_label;
};

// Rows stand in the order of SETTING_KEYS, because setting_of() uses the key's number as the
// index. AUDIO_SFX is 1 and finds the second row; a new key needs its row at the same position.
constexpr std::array<Setting, 3> SETTINGS{{
    {SettingUi::SETTING_KEYS::AUDIO_MAIN, "%MainSoundSlider", "%MainSoundValue"},
    {SettingUi::SETTING_KEYS::AUDIO_SFX, "%SfxSoundSlider", "%SfxSoundValue"},
    {SettingUi::SETTING_KEYS::AUDIO_MUSIC, "%MusicSoundSlider", "%MusicSoundValue"},
}};

const Setting& setting_of(SettingUi::SETTING_KEYS key) { return SETTINGS[static_cast<std::size_t>(key)]; }

}  // namespace

engine::HSlider* SettingUi::slider(SETTING_KEYS key) const {
    return get_node_as<engine::HSlider>(setting_of(key).slider);
}

void SettingUi::ready() {
    for (const Setting& s : SETTINGS) {
        if (engine::HSlider* bar = slider(s.key)) {
            // The signal's own number is dropped: apply_setting() reads the slider again, so it
            // can also be called without a signal.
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
    for (const std::int64_t scale : SettingsState::TEXT_SCALES)
        if (auto* button = text_scale_button(scale))
            button->pressed.connect(*this, [this, scale] {
                play_interface_click();
                engine::service<SettingsState>().text_scale.set(scale);
                // Redraws all three buttons from the state, so the size chosen before is released
                // and the new one is held down.
                show_settings();
            });
    // Both switches share one handler; the member pointer tells it which field of the state to
    // write.
    for (auto [name, field] : {std::pair{"%ReduceFlashesBox", &SettingsState::reduce_flashes},
                               std::pair{"%ShowDpsBox", &SettingsState::show_dps}})
        if (auto* box = get_node_as<engine::BaseButton>(name))
            box->toggled.connect(*this, [field](bool on) {
                Field<bool>& setting = engine::service<SettingsState>().*field;
                // A box that only repeats what the state holds causes no write, as when
                // show_settings() sets it and the box reports the change.
                if (setting() != on) setting.set(on);
            });
    if (auto* button = get_node_as<engine::Button>("%TransferBtn"))
        button->pressed.connect(*this, [this] {
            play_interface_click();
            open_slot_transfer_panel();
        });
    // The state restores the slot's volumes first: it was connected when the game was installed.
    engine::service<EventBus>().load_save.connect(*this, [this] { show_settings(); });
    // The controls take the state's values first; apply_all() then sends those values to the buses
    // and the theme and writes them to the slot.
    show_settings();
    engine::service<SettingsState>().apply_all();
}

void SettingUi::apply_setting(SETTING_KEYS key) {
    const engine::HSlider* bar = slider(key);
    if (!bar) return;
    // The field's rule limits the value to 0..1 and its reaction sets the buses, so neither is
    // done here.
    engine::service<SettingsState>().volume(key).set(bar->get_value());
    show_value(key);
}

engine::Button* SettingUi::text_scale_button(std::int64_t scale) const {
    // The number completes the unique name: 125 looks up "%TextScale125".
    return get_node_as<engine::Button>("%TextScale" + std::to_string(scale));
}

void SettingUi::show_settings() {
    const SettingsState& state = engine::service<SettingsState>();
    for (const std::int64_t scale : SettingsState::TEXT_SCALES)
        if (engine::Button* button = text_scale_button(scale)) button->set_button_pressed(state.text_scale() == scale);
    if (auto* box = get_node_as<engine::BaseButton>("%ReduceFlashesBox"))
        box->set_button_pressed(state.reduce_flashes());
    if (auto* box = get_node_as<engine::BaseButton>("%ShowDpsBox")) box->set_button_pressed(state.show_dps());
    for (const Setting& s : SETTINGS) {
        // A move writes only its own volume, so the others are still the ones the state holds.
        if (engine::HSlider* bar = slider(s.key)) bar->set_value(state.volume(s.key)());
        show_value(s.key);
    }
}

void SettingUi::show_value(SETTING_KEYS key) {
    const engine::HSlider* bar = slider(key);
    auto* label = get_node_as<engine::Label>(setting_of(key).value_label);
    // Shows the slider's ratio and not the stored gain, rounded to a whole percent: 0.256 gives
    // 25.6 and reads "26%". Without the slider or the label nothing is written.
    if (bar && label) label->set_text(std::to_string(static_cast<int>(std::lround(bar->get_ratio() * 100))) + "%");
}

void SettingUi::open_cd_key_panel() { open_panel(CDkeyPanel::SCENE); }

void SettingUi::open_slot_transfer_panel() { open_panel(SlotTransferPanel::SCENE); }

void SettingUi::open_panel(std::string_view scene) {
    // The page takes ownership of the built panel, and being in the page's tree is what lets
    // close_open_panels() find a PagePanel. If the builder returns nothing, the page stays as it
    // is.
    if (auto panel = engine::service<Builder>().build(scene)) add_child(std::move(panel));
}

}  // namespace game
