// Popup: the modal question or notice every part of the game opens through EventBus.show_popup (the HUD makes
// it from prefab "Scene/UI/Popup"): a title, a centred rich-text description, Yes and an optional Cancel, over a
// dim that swallows every press behind it. Fill it in, then add it; it removes itself once answered.
// Owned by the node it is added to (the HUD).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/control.h"

namespace game {

class Popup : public engine::Control {
public:
    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // A filled-in popup from the prefab, for whoever shows EventBus.show_popup (the HUD, the main menu); nothing
    // (logged) when the prefab is missing.
    static std::unique_ptr<Popup> make(const std::string& title, const std::string& desc, bool show_cancel_btn,
                                       std::function<void()> yes_event, std::function<void()> cancel_event);

    const std::string& get_title() const { return title_; }
    void set_title(const std::string& title);
    const std::string& get_desc() const { return desc_; }
    // May carry rich-text markup and line breaks.
    void set_desc(const std::string& desc);
    bool get_show_cancel_btn() const { return show_cancel_btn_; }
    void set_show_cancel_btn(bool show);

    std::function<void()> yes_event;
    std::function<void()> cancel_event;
    // Cancel only (Yes does not emit it).
    engine::Signal<Popup> closed;

    // Yes: yes_event, then the popup goes. Cancel: closed, EventBus.hide_color, cancel_event, then it goes.
    // Only the first answer counts.
    void press_yes();
    void press_cancel();
    bool is_answered() const { return answered_; }

    void ready() override;
    void exit_tree() override;
    // Escape answers Cancel (Yes when there is no Cancel); Return answers Yes.
    void gui_input(engine::InputEvent& event) override;

private:
    void apply();
    // Lets go of the input and leaves at the end of the frame.
    void dismiss();

    std::string title_;
    std::string desc_;
    bool show_cancel_btn_ = false;
    bool answered_ = false;
};

}  // namespace game
