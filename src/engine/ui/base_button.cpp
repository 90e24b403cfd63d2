/*
 * Turns pointer and key events into button signals and works out which look to draw. `holding_`
 * links a left press to its release: it is set on press and cleared by the release, by disabling
 * or by a cancelled pointer. Mouse and keyboard both end in activate(), the one place that emits
 * `pressed`.
 */
#include "engine/ui/base_button.h"

#include "engine/input/input_event.h"

namespace engine {

BaseButton::BaseButton() { set_focus_mode(FocusMode::ALL); }

const ClassInfo& BaseButton::static_class_info() {
    static const ClassInfo info =
        std::move(ClassInfo("BaseButton", &Control::static_class_info())
                      .property("disabled", &BaseButton::is_disabled, &BaseButton::set_disabled)
                      .property("toggle_mode", &BaseButton::is_toggle_mode, &BaseButton::set_toggle_mode)
                      .property("button_pressed", &BaseButton::is_button_pressed, &BaseButton::set_button_pressed));
    return info;
}

void BaseButton::set_disabled(bool disabled) {
    disabled_ = disabled;
    if (disabled) {
        // Otherwise a press held while disabling would still count if the button were enabled
        // again before the release.
        holding_ = false;
        release_focus();
    }
}

void BaseButton::set_button_pressed(bool pressed) {
    // Outside toggle mode the call is ignored, so toggle mode must be set first.
    if (!toggle_mode_ || pressed == button_pressed_) return;
    button_pressed_ = pressed;
    toggled.emit(pressed);
}

BaseButton::DrawMode BaseButton::get_draw_mode() const {
    if (disabled_) return DrawMode::DISABLED;
    if (is_pressing()) return DrawMode::PRESSED;
    // HOVER_PRESSED means switched on and hovered; a button being held has already returned
    // PRESSED above.
    if (toggle_mode_ && button_pressed_) return is_hovered() ? DrawMode::HOVER_PRESSED : DrawMode::PRESSED;
    return is_hovered() ? DrawMode::HOVER : DrawMode::NORMAL;
}

// The state flips before either signal goes out, so handlers of both already read the new value.
void BaseButton::activate() {
    if (toggle_mode_) {
        button_pressed_ = !button_pressed_;
        toggled.emit(button_pressed_);
    }
    pressed.emit();
}

void BaseButton::gui_input(InputEvent& event) {
    if (disabled_) return;
    if (event.kind == InputKind::MOUSE_BUTTON && event.button == MouseButton::LEFT) {
        event.handled = true;
        if (event.pressed) {
            holding_ = true;
            button_down.emit();
            return;
        }
        // A release whose press did not start here, or was cancelled, emits nothing.
        if (!holding_) return;
        holding_ = false;
        button_up.emit();
        // Released over the button: that is a press; released elsewhere: changed its mind.
        if (has_point(event.position)) activate();
        return;
    }
    // Key repeats are ignored, so holding Enter activates once.
    if (event.kind == InputKind::KEY && event.pressed && !event.echo &&
        (event.key == "Return" || event.key == "Keypad Enter" || event.key == "Space")) {
        event.handled = true;
        activate();
    }
}

// No button_up is emitted, and a later release finds nothing held.
void BaseButton::pointer_cancelled() { holding_ = false; }

}  // namespace engine
