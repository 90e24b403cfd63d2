/*
 * Works out where a picture goes in a rectangle and draws it there. fit_picture() holds the rule:
 * it returns the target rectangle and, for the covered mode, puts the part of the picture to show
 * into the draw options. TextureRect gives it the picture's natural size, its own local rectangle
 * and its mode, then hands both results to the canvas. A table of names lets the mode be read and
 * written as text through the class's properties.
 */
#include "engine/ui/texture_rect.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

namespace {
// Both lookups below use this table. A mode left out of it would be named "scale" and could not be
// parsed.
constexpr std::pair<StretchMode, const char*> STRETCH_MODES[] = {
    {StretchMode::SCALE, "scale"},
    {StretchMode::KEEP, "keep"},
    {StretchMode::KEEP_CENTERED, "keep_centered"},
    {StretchMode::KEEP_ASPECT, "keep_aspect"},
    {StretchMode::KEEP_ASPECT_CENTERED, "keep_aspect_centered"},
    {StretchMode::KEEP_ASPECT_COVERED, "keep_aspect_covered"},
};
}  // namespace

const char* stretch_mode_name(StretchMode mode) {
    for (const auto& [m, name] : STRETCH_MODES)
        if (m == mode) return name;
    return "scale";
}

// The match is exact, upper and lower case included. On failure `out` keeps its value, and callers
// rely on that to keep their current mode.
bool parse_stretch_mode(std::string_view name, StretchMode& out) {
    for (const auto& [m, word] : STRETCH_MODES) {
        if (name == word) {
            out = m;
            return true;
        }
    }
    return false;
}

Rect2 fit_picture(Vec2 natural, const Rect2& area, StretchMode mode, TextureDraw& options) {
    // The modes below divide by the natural size, so a picture without one takes the whole area.
    if (natural.x <= 0 || natural.y <= 0) return area;
    switch (mode) {
        case StretchMode::SCALE:
            return area;
        case StretchMode::KEEP:
            // The area's size plays no part here: a larger picture runs past the right and bottom
            // edges.
            return {area.x, area.y, natural.x, natural.y};
        case StretchMode::KEEP_CENTERED:
            return place_box(natural, area, 0.5, 0.5);
        case StretchMode::KEEP_ASPECT:
        case StretchMode::KEEP_ASPECT_CENTERED: {
            // The smaller ratio keeps the whole picture inside: 200 x 100 in 300 x 300 gives
            // min(1.5, 3) = 1.5, so 300 x 150. KEEP_ASPECT puts that at the top left, while the
            // centred mode leaves 75 above and below.
            const double s = std::min(area.w / natural.x, area.h / natural.y);
            const Vec2 size = natural * s;
            return mode == StretchMode::KEEP_ASPECT ? Rect2{area.x, area.y, size.x, size.y}
                                                    : place_box(size, area, 0.5, 0.5);
        }
        case StretchMode::KEEP_ASPECT_COVERED: {
            // Fill the area and crop the picture's overflow equally from both sides.
            const double s = std::max(area.w / natural.x, area.h / natural.y);
            // The visible part in the picture's own pixels, hence the division by the scale: 200 x
            // 100 over an area of 50 x 50 gives s = 0.5 and a part of 100 x 100, starting at x =
            // 50.
            const Vec2 shown{area.w / s, area.h / s};
            options.source = Rect2{(natural.x - shown.x) / 2, (natural.y - shown.y) / 2, shown.x, shown.y};
            return area;
        }
    }
    return area;
}

TextureRect::TextureRect() { set_mouse_filter(MouseFilter::PASS); }

const ClassInfo& TextureRect::static_class_info() {
    static const ClassInfo info =
        std::move(ClassInfo("TextureRect", &Control::static_class_info())
                      .property("texture", &TextureRect::get_texture, &TextureRect::set_texture)
                      .property("stretch_mode", &TextureRect::get_stretch_text, &TextureRect::set_stretch_text)
                      .property("expand", &TextureRect::is_expand, &TextureRect::set_expand)
                      .property("flip_h", &TextureRect::is_flipped_h, &TextureRect::set_flip_h)
                      .property("flip_v", &TextureRect::is_flipped_v, &TextureRect::set_flip_v));
    return info;
}

void TextureRect::set_texture(const std::string& path) {
    // Setting the same path again does not trigger a new measurement.
    if (path == texture_) return;
    texture_ = path;
    update_minimum_size();
}

void TextureRect::set_expand(bool expand) {
    expand_ = expand;
    // The minimum switches between zero and the picture's natural size.
    update_minimum_size();
}

void TextureRect::set_stretch_text(std::string name) {
    if (!parse_stretch_mode(name, stretch_)) log_warn("图片 {}: 未知的 stretch_mode \"{}\"", get_name(), name);
}

Vec2 TextureRect::compute_minimum_size(Canvas& metrics) {
    if (expand_ || texture_.empty()) return {0, 0};
    return metrics.texture_size(texture_);
}

void TextureRect::draw_control(Canvas& canvas) {
    if (texture_.empty()) return;
    TextureDraw options;
    options.flip_h = flip_h_;
    options.flip_v = flip_v_;
    const Rect2 dest = fit_picture(canvas.texture_size(texture_), get_local_rect(), stretch_, options);
    canvas.draw_texture(texture_, dest, {}, options);
}

}  // namespace engine
