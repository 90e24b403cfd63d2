/*
 * Draws a button as one of up to four pictures, chosen by the draw mode its base reports; where a
 * state has no picture, the normal one stands in under a tint. draw_control() settles picture,
 * tint and area first, then fit_picture() places the result. Only the normal picture sets the
 * minimum size, so its setter is the only one of the four path setters that asks for a new
 * measurement.
 */
#include "engine/ui/texture_button.h"

#include "engine/core/log.h"

namespace engine {

namespace {
// Normal pictures sit a shade below full brightness so that hover can brighten them.
constexpr Color NORMAL_TINT{0.9, 0.9, 0.9, 1};
// Also used for a state's own pressed or disabled picture, which is drawn without extra shading.
constexpr Color HOVER_TINT{1, 1, 1, 1};
constexpr Color PRESSED_TINT{0.78, 0.78, 0.78, 1};
constexpr Color DISABLED_TINT{0.45, 0.45, 0.45, 0.8};
}  // namespace

const ClassInfo& TextureButton::static_class_info() {
    static const ClassInfo info = std::move(
        ClassInfo("TextureButton", &BaseButton::static_class_info())
            .property("texture_normal", &TextureButton::get_texture_normal, &TextureButton::set_texture_normal)
            .property("texture_pressed", &TextureButton::get_texture_pressed, &TextureButton::set_texture_pressed)
            .property("texture_hover", &TextureButton::get_texture_hover, &TextureButton::set_texture_hover)
            .property("texture_disabled", &TextureButton::get_texture_disabled, &TextureButton::set_texture_disabled)
            .property("ignore_texture_size", &TextureButton::is_ignoring_texture_size,
                      &TextureButton::set_ignore_texture_size)
            .property("stretch_mode", &TextureButton::get_stretch_text, &TextureButton::set_stretch_text)
            .property("flip_h", &TextureButton::is_flipped_h, &TextureButton::set_flip_h));
    return info;
}

void TextureButton::set_texture_normal(const std::string& path) {
    if (path == normal_) return;
    normal_ = path;
    update_minimum_size();
}

void TextureButton::set_ignore_texture_size(bool ignore) {
    ignore_size_ = ignore;
    update_minimum_size();
}

void TextureButton::set_stretch_text(std::string name) {
    // An unknown name leaves the mode as it was, because the parser writes to stretch_ only on a
    // match.
    if (!parse_stretch_mode(name, stretch_)) log_warn("按钮 {}: 未知的 stretch_mode \"{}\"", get_name(), name);
}

Vec2 TextureButton::compute_minimum_size(Canvas& metrics) {
    if (ignore_size_ || normal_.empty()) return {0, 0};
    return metrics.texture_size(normal_);
}

void TextureButton::draw_control(Canvas& canvas) {
    const DrawMode mode = get_draw_mode();
    // A view of the member strings, not a copy; they must not change while this draw uses it.
    std::string_view picture = normal_;
    Color tint = NORMAL_TINT;
    Rect2 area = get_local_rect();
    switch (mode) {
        case DrawMode::PRESSED:
        case DrawMode::HOVER_PRESSED:
            if (!pressed_.empty()) {
                picture = pressed_;
                tint = HOVER_TINT;
            } else {
                tint = PRESSED_TINT;
                // The pressed mode alone only darkens the picture; it sinks only while
                // is_pressing() holds as well. A button with its own pressed picture never sinks.
                if (is_pressing()) area.y += get_theme().press_offset;
            }
            break;
        case DrawMode::HOVER:
            if (!hover_.empty()) picture = hover_;
            // Applies with or without a hover picture, so the normal one brightens from 0.9 to 1.
            tint = HOVER_TINT;
            break;
        case DrawMode::DISABLED:
            if (!disabled_.empty()) {
                picture = disabled_;
                tint = HOVER_TINT;
            } else {
                tint = DISABLED_TINT;
            }
            break;
        case DrawMode::NORMAL:
            break;
    }
    // Tests the chosen picture, not normal_: a button with only a hover picture still draws while
    // hovered.
    if (picture.empty()) return;
    TextureDraw options;
    options.flip_h = flip_h_;
    // Must come before the draw, since the covered mode writes its crop into options.
    const Rect2 dest = fit_picture(canvas.texture_size(picture), area, stretch_, options);
    canvas.draw_texture(picture, dest, tint, options);
}

}  // namespace engine
