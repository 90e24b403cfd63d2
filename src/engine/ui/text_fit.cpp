/*
 * Scales a text style down by the tighter of the width and height ratios and measures again; it
 * never enlarges.
 */
#include "engine/ui/text_fit.h"

#include <algorithm>

namespace engine {

Vec2 shrink_text_to(Canvas& canvas, std::string_view text, TextStyle& style, Vec2 measured, double width,
                    double height) {
    if (width <= 0 || height <= 0 || measured.x <= 0 || measured.y <= 0) return measured;
    const double factor = std::min(width / measured.x, height / measured.y);
    if (factor >= 1) return measured;
    // The size is cut to a whole number, at least 1: size 40, measured 300 wide for a width of
    // 200, becomes 26.
    style.size = std::max(1, static_cast<int>(style.size * factor));
    return canvas.measure_text(text, style);
}

}  // namespace engine
