// Shrinking a one-line text to a box: the shrink-to-fit label, button and bar share it.
#pragma once

#include <limits>
#include <string_view>

#include "engine/render/canvas.h"

namespace engine {

// When `measured` (the text's size in `style`) is wider than `width` or taller than `height`, lowers the style's
// size so it fits and returns the size measured again; otherwise leaves the style and returns `measured`.
Vec2 shrink_text_to(Canvas& canvas, std::string_view text, TextStyle& style, Vec2 measured, double width,
                    double height = std::numeric_limits<double>::infinity());

}  // namespace engine
