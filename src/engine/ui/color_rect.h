// ColorRect: a flat coloured rectangle (the 60 % dim behind popups, colour bars). It takes pointer events
// (STOP) so a dim blocks what lies under it.
#pragma once

#include "engine/ui/control.h"

namespace engine {

class ColorRect : public Control {
public:
    ColorRect() = default;
    explicit ColorRect(Color color) : color_(color) {}

    static const ClassInfo& static_class_info();
    const ClassInfo& class_info() const override { return static_class_info(); }

    Color get_color() const { return color_; }
    void set_color(Color color) { color_ = color; }

protected:
    void draw_control(Canvas& canvas) override;

private:
    Color color_{1, 1, 1, 1};
};

}  // namespace engine
