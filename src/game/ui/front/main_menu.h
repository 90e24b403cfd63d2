// MainMenu: the title screen (scene "Scene/UI/MainMenu"): Start opens the save-slot panel, Credits the credits
// panel, Exit quits. A used slot goes into the world, an empty one through character creation to the intro.
// The questions raised through EventBus.show_popup (deleting a slot) open here, over everything.
// The scene tree owns it as the current scene; its panels are its children.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/control.h"

namespace game {

class MainMenu : public engine::Control {
public:
    static constexpr const char* CREDITS_FILE = "Assets/Credits.md";
    static constexpr int SLOT_COUNT = 3;

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    void ready() override;
    // Escape closes the topmost panel.
    void unhandled_input(engine::InputEvent& event) override;

private:
    void set_panel_visible(const char* path, bool visible);
    bool is_panel_visible(const char* path) const;
    void show_credits();
    void change_scene(std::string_view path);
    void show_popup(const std::string& title, const std::string& desc, bool show_cancel_btn,
                    std::function<void()> yes_event, std::function<void()> cancel_event);
};

}  // namespace game
