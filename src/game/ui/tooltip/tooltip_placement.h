// Where item tooltips go: beside the pointer, flipped away from the canvas edges, and where the pointer is.
// Plain functions over values; they own nothing.
#pragma once

#include "engine/render/rect2.h"

namespace engine {
class Gui;
}

namespace game {

// Tooltips open this far right of and below the pointer.
inline constexpr engine::Vec2 TOOLTIP_POINTER_OFFSET{50, 50};
// Where tooltips go: the pages' part of the canvas (top bar and field band, down to y 1480). Below it lie the
// potion strip, the skill bar and the bottom bar, which stay usable and visible under every page.
inline constexpr engine::Vec2 TOOLTIP_AREA{1080, 1480};

// The top-left corner of a box of `size` opened at `pointer` + the offset: moved left by its width when its right
// edge would pass the area (0, 0)–`area`, up by its height when its bottom would; then kept inside the area where
// it fits.
engine::Vec2 tooltip_origin(engine::Vec2 pointer, engine::Vec2 size, engine::Vec2 area);

// The canvas point of the pointer's last event; before any, the middle of the focused control (keyboard), else
// the middle of the canvas.
engine::Vec2 last_pointer_position(const engine::Gui& gui);

}  // namespace game
