// BaseButton: what every button shares. A press that is released over the button emits `pressed` (dragging
// off first cancels it); a toggle button flips `button_pressed` and emits `toggled` too. Enter or Space on a
// focused button presses it. Disabled buttons still block the pointer but do nothing.
#pragma once

#include "engine/ui/control.h"

namespace engine {

class BaseButton : public Control {
public:
    enum class DrawMode { NORMAL, HOVER, PRESSED, DISABLED, HOVER_PRESSED };

    BaseButton();

    static const ClassInfo& static_class_info();
    const ClassInfo& class_info() const override { return static_class_info(); }

    bool is_disabled() const { return disabled_; }
    void set_disabled(bool disabled);
    bool is_toggle_mode() const { return toggle_mode_; }
    void set_toggle_mode(bool toggle) { toggle_mode_ = toggle; }
    // The toggle state; setting it emits `toggled` (not `pressed`) when it changes.
    bool is_button_pressed() const { return button_pressed_; }
    void set_button_pressed(bool pressed);
    // While a press is held over it.
    bool is_pressing() const { return holding_ && is_hovered(); }
    DrawMode get_draw_mode() const;
    bool is_input_enabled() const override { return !disabled_; }

    void gui_input(InputEvent& event) override;

    Signal<BaseButton> pressed;
    Signal<BaseButton, bool> toggled;
    Signal<BaseButton> button_down;
    Signal<BaseButton> button_up;

protected:
    void pointer_cancelled() override;

private:
    void activate();

    bool disabled_ = false;
    bool toggle_mode_ = false;
    bool button_pressed_ = false;
    bool holding_ = false;
};

}  // namespace engine
