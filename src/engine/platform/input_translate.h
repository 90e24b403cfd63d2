// SDL events → engine::InputEvent on the logical canvas. Pointer positions arrive in window points; they are
// scaled to output pixels (high-DPI screens have more pixels than points) and then through the letterbox.
// Touches reach us as SDL's mouse events (the left button); a two-finger pinch comes as the wheel. A pure function, so
// tests feed it made-up events.
#pragma once

#include <SDL.h>

#include <optional>

#include "engine/input/input_event.h"
#include "engine/render/view.h"

namespace engine {

// Nothing for events that are no input (window, quit, finger events that SDL also sends as mouse events).
std::optional<InputEvent> translate_event(const SDL_Event& event, const Letterbox& letterbox,
                                          Vec2 points_to_pixels = {1, 1});

}  // namespace engine
