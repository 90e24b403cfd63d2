/*
 * Fits the fixed canvas into an output of any size and maps points both ways through the resulting
 * offset and scale, which fit_canvas computes and the other methods read.
 */
#include "engine/render/view.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox fit_canvas(int output_width, int output_height) {
    Letterbox box;
    if (output_width <= 0 || output_height <= 0) {
        box.viewport = {0, 0, 0, 0};
        box.scale = 0;
        return box;
    }
    // The tighter axis wins: 1920 × 1080 gives min(1.78, 0.5625), so the viewport is 608 wide at x
    // 656.
    box.scale = std::min(output_width / CANVAS_WIDTH, output_height / CANVAS_HEIGHT);
    // Whole pixels keep the bars' edges and 1:1 pictures sharp.
    const double w = std::round(CANVAS_WIDTH * box.scale);
    const double h = std::round(CANVAS_HEIGHT * box.scale);
    box.viewport = {std::floor((output_width - w) / 2), std::floor((output_height - h) / 2), w, h};
    return box;
}

Transform2D Letterbox::transform() const {
    Transform2D t;
    t.x = {scale, 0};
    t.y = {0, scale};
    t.origin = viewport.position();
    return t;
}

Vec2 Letterbox::to_canvas(Vec2 p) const {
    // An empty output has scale 0, which cannot be divided by.
    if (scale <= 0) return {};
    return {(p.x - viewport.x) / scale, (p.y - viewport.y) / scale};
}

Vec2 Letterbox::to_output(Vec2 p) const { return {p.x * scale + viewport.x, p.y * scale + viewport.y}; }

}  // namespace engine
