// CreatCharacter: the character-creation screen over the main menu (prefab "Scene/UI/CreatCharacter"): the new
// hero's look (a PlayerChangeCloth) and name. An accepted name becomes Master.player_name, the look is written to
// the slot under "player_look", and `creat_ok` is raised. A refused name is explained in the screen's own popup.
// Owned by the main menu scene.
#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace game {

class CreatCharacter : public engine::Control {
public:
    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // YesBtn: checks the name typed in the line edit (see name_validator.h) and goes on or explains.
    void press_yes();
    void show_popup(const std::string& title, const std::string& desc);
    // YesPopupBtn: hides the popup and its dim.
    void hide_popup();
    bool is_popup_shown() const;

    engine::Signal<CreatCharacter> creat_ok;

    void ready() override;
    void unhandled_input(engine::InputEvent& event) override;

private:
    void save_look() const;
};

}  // namespace game
