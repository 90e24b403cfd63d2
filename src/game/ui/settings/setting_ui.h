// SettingUi: the HUD's settings page (prefab "Scene/UI/SettingUi"): a slider for each volume of SettingsState, the
// text size (three buttons, the one in use held down), the reduce-flashes and live-damage switches, and the buttons
// that open the gift-code and slot-transfer panels over the page. Owned by the HUD's page container; the panels it
// opens are its children.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/control.h"
#include "game/ui/settings/settings_state.h"

namespace engine {
class Button;
class HSlider;
}  // namespace engine

namespace game {

class SettingUi : public engine::Control {
public:
    static constexpr std::string_view SCENE = "Scene/UI/SettingUi";
    using SETTING_KEYS = SettingsState::SETTING_KEYS;

    // The save key of a setting ("setting_main_sound", ...).
    static const char* save_key(SETTING_KEYS key) { return SettingsState::save_key(key); }
    // The slider of a setting, as the page holds it; nullptr only for a broken prefab.
    engine::HSlider* slider(SETTING_KEYS key) const;

    // The slider's value becomes the setting's volume (the linear gain of its buses; 0 silences them).
    void apply_setting(SETTING_KEYS key);
    // CdKeyBtn: a new gift-code panel over the page (several may be open).
    void open_cd_key_panel();
    // TransferBtn: the slot export and import panel over the page.
    void open_slot_transfer_panel();

    void ready() override;

private:
    void open_panel(std::string_view scene);
    // TextScale100, TextScale125, TextScale150.
    engine::Button* text_scale_button(std::int64_t scale) const;
    // The sliders and their labels as the state holds the volumes (at opening and after a load).
    void show_settings();
    void show_value(SETTING_KEYS key);
};

}  // namespace game
