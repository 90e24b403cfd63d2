// The logical canvas (portrait 1080 × 1920) and how it sits in a window of any size: scaled to fit and centred,
// with bars on the long side. Plain values and functions.
#pragma once

#include "engine/render/rect2.h"
#include "engine/scene/transform2d.h"

namespace engine {

constexpr double CANVAS_WIDTH = 1080;
constexpr double CANVAS_HEIGHT = 1920;

struct Letterbox {
    Rect2 viewport;    // where the canvas lands, in output pixels (whole pixels)
    double scale = 1;  // output pixels per canvas pixel
    // Canvas coordinates to output pixels.
    Transform2D transform() const;
    Vec2 to_canvas(Vec2 output_pixel) const;
    Vec2 to_output(Vec2 canvas_point) const;
    friend bool operator==(const Letterbox&, const Letterbox&) = default;
};

Letterbox fit_canvas(int output_width, int output_height);

}  // namespace engine
