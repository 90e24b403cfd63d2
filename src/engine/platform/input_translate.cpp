/*
 * Turns one SDL event into the engine's input event, or into nothing when it is of no use. Mouse
 * and wheel positions go from points to pixels and then through the letterbox, while a pinch
 * centre is first rebuilt in pixels from its share of the output. Keys and text carry no position.
 * Each event is translated on its own, with no state kept.
 */
#include "engine/platform/input_translate.h"

namespace engine {

namespace {

// Other buttons become NONE, which makes translate_event drop the event.
MouseButton button_of(Uint8 sdl_button) {
    switch (sdl_button) {
        case SDL_BUTTON_LEFT:
            return MouseButton::LEFT;
        case SDL_BUTTON_RIGHT:
            return MouseButton::RIGHT;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::MIDDLE;
        default:
            return MouseButton::NONE;
    }
}

Vec2 to_canvas(const Letterbox& box, Vec2 ratio, double x, double y) {
    return box.to_canvas({x * ratio.x, y * ratio.y});
}

}  // namespace

std::optional<InputEvent> translate_event(const SDL_Event& e, const Letterbox& box, Vec2 ratio) {
    InputEvent out;
    switch (e.type) {
        case SDL_MOUSEMOTION:
            out.kind = InputKind::MOUSE_MOTION;
            out.position = to_canvas(box, ratio, e.motion.x, e.motion.y);
            // A movement is a distance, so it is scaled but not shifted: 10 points at ratio 2 and
            // scale 4 become 5. The check avoids dividing by a zero scale.
            if (box.scale > 0)
                out.relative = {e.motion.xrel * ratio.x / box.scale, e.motion.yrel * ratio.y / box.scale};
            // For motion, `pressed` tells whether the left button is held, as in a drag.
            out.pressed = (e.motion.state & SDL_BUTTON_LMASK) != 0;
            return out;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            out.kind = InputKind::MOUSE_BUTTON;
            out.button = button_of(e.button.button);
            if (out.button == MouseButton::NONE) return std::nullopt;
            out.pressed = e.type == SDL_MOUSEBUTTONDOWN;
            out.position = to_canvas(box, ratio, e.button.x, e.button.y);
            return out;
        case SDL_MOUSEWHEEL: {
            out.kind = InputKind::WHEEL;
            // SDL reports flipped scrolling with opposite signs; this turns them back.
            const double flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0 : 1.0;
            out.wheel = {e.wheel.preciseX * flip, e.wheel.preciseY * flip};
            out.position = to_canvas(box, ratio, e.wheel.mouseX, e.wheel.mouseY);
            return out;
        }
        case SDL_MULTIGESTURE: {
            // A pinch zooms like the wheel, around the fingers' centre (given as a share of the output).
            if (e.mgesture.numFingers < 2 || e.mgesture.dDist == 0) return std::nullopt;
            constexpr double WHEEL_STEPS_PER_PINCH = 40;  // spreading two fingers across the screen ≈ 40 steps
            // Counts the bar before the viewport twice, taking it as centred: x = 100 and w = 800
            // make 1000.
            const double width = 2 * box.viewport.x + box.viewport.w;
            const double height = 2 * box.viewport.y + box.viewport.h;
            out.kind = InputKind::WHEEL;
            // A spread of 0.05 gives 2 steps; pinching together gives negative ones.
            out.wheel = {0, e.mgesture.dDist * WHEEL_STEPS_PER_PINCH};
            out.position = box.to_canvas({e.mgesture.x * width, e.mgesture.y * height});
            return out;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            out.kind = InputKind::KEY;
            out.pressed = e.type == SDL_KEYDOWN;
            out.echo = e.key.repeat != 0;
            out.key = SDL_GetKeyName(e.key.keysym.sym);
            // SDL returns an empty name for keys it cannot name, and those are dropped.
            if (out.key.empty()) return std::nullopt;
            return out;
        case SDL_TEXTINPUT:
            out.kind = InputKind::TEXT_INPUT;
            out.text = e.text.text;
            return out;
        case SDL_TEXTEDITING:
            out.kind = InputKind::TEXT_EDITING;
            out.text = e.edit.text;
            out.edit_start = e.edit.start;
            return out;
        default:
            return std::nullopt;
    }
}

}  // namespace engine
