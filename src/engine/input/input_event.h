// InputEvent: one mouse, touch (delivered as the mouse), wheel, key or text event, with positions already on the
// 1080 × 1920 logical canvas. The platform layer makes them from SDL events; SceneTree::push_input hands each to
// the interface first and then to the nodes, until one marks it handled.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/variant.h"

namespace engine {

enum class InputKind {
    MOUSE_BUTTON,  // press or release; touches come as the left button
    MOUSE_MOTION,
    WHEEL,
    KEY,
    TEXT_INPUT,    // committed text (after an input method's composition)
    TEXT_EDITING,  // an input method's composition in progress
};

enum class MouseButton { NONE, LEFT, RIGHT, MIDDLE };

struct InputEvent {
    InputKind kind = InputKind::MOUSE_MOTION;
    Vec2 position{0, 0};  // canvas position of the pointer (pointer events)
    Vec2 relative{0, 0};  // motion since the last motion event, canvas units
    Vec2 wheel{0, 0};     // wheel steps; +y is away from the user
    MouseButton button = MouseButton::NONE;
    bool pressed = false;  // buttons and keys
    bool echo = false;     // a held key repeating
    std::string key;       // SDL key name, e.g. "Escape", "Return", "F11", "A"
    std::string text;      // TEXT_INPUT / TEXT_EDITING (UTF-8)
    int edit_start = 0;    // TEXT_EDITING: caret within the composition, in characters
    bool handled = false;

    bool is_pointer() const {
        return kind == InputKind::MOUSE_BUTTON || kind == InputKind::MOUSE_MOTION || kind == InputKind::WHEEL;
    }
    bool is_key_press(const char* name) const { return kind == InputKind::KEY && pressed && key == name; }
};

}  // namespace engine
