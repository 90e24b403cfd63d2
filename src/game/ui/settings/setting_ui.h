// SettingUi: the HUD's settings page (prefab "Scene/UI/SettingUi"): the three volume sliders, saved per slot, and
// the button that opens a gift-code panel over the page. Owned by the HUD's page container; the panels it opens
// are its children.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/control.h"

namespace engine {
class HSlider;
}

namespace game {

class SettingUi : public engine::Control {
public:
    static constexpr std::string_view SCENE = "Scene/UI/SettingUi";
    enum class SETTING_KEYS { AUDIO_MAIN, AUDIO_SFX, AUDIO_MUSIC };

    // The save key of a setting ("setting_main_sound", ...).
    static const char* save_key(SETTING_KEYS key);
    // The slider of a setting, as the page holds it; nullptr only for a broken prefab.
    engine::HSlider* slider(SETTING_KEYS key) const;

    // The slider's value becomes the linear gain of its buses (0 silences them); then all three values are saved.
    void apply_setting(SETTING_KEYS key);
    // CdKeyBtn: a new gift-code panel over the page (several may be open).
    void open_cd_key_panel();

    void ready() override;

private:
    void on_load_save();
    void show_value(SETTING_KEYS key);
    void save_settings() const;
};

}  // namespace game
