/*
 * Fills a control's local rectangle with one colour and exposes that colour as a property.
 */
#include "engine/ui/color_rect.h"

#include "engine/render/canvas.h"

namespace engine {

const ClassInfo& ColorRect::static_class_info() {
    static const ClassInfo info = std::move(ClassInfo("ColorRect", &Control::static_class_info())
                                                .property("color", &ColorRect::get_color, &ColorRect::set_color));
    return info;
}

void ColorRect::draw_control(Canvas& canvas) {
    // Zero alpha issues no draw call at all.
    if (color_.a > 0) canvas.draw_rect(get_local_rect(), color_);
}

}  // namespace engine
