/*
 * Draws a text in a theme role with per-label overrides and tells layout how much room it needs.
 * style() merges role and overrides into the one TextStyle that both measuring and drawing start
 * from, so the two agree. compute_minimum_size() stores the measured size in text_size_, and
 * draw_control() places the text by that stored size, so a measurement has to come before a draw.
 * Setters here that can change the measured size call update_minimum_size().
 */
#include "engine/ui/label.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/canvas.h"
#include "engine/ui/text_fit.h"

namespace engine {

// TOP leaves the switch for the last return, so a value outside the enum also reads as "top".
const char* vertical_align_name(VerticalAlign align) {
    switch (align) {
        case VerticalAlign::CENTER:
            return "center";
        case VerticalAlign::BOTTOM:
            return "bottom";
        case VerticalAlign::TOP:
            break;
    }
    return "top";
}

// On an unknown name `out` keeps its value; set_valign_text() relies on this when it passes
// valign_ itself.
bool parse_vertical_align(std::string_view name, VerticalAlign& out) {
    if (name == "top")
        out = VerticalAlign::TOP;
    else if (name == "center")
        out = VerticalAlign::CENTER;
    else if (name == "bottom")
        out = VerticalAlign::BOTTOM;
    else
        return false;
    return true;
}

Label::Label() { set_mouse_filter(MouseFilter::IGNORE); }

Label::Label(std::string text) : text_(std::move(text)) { set_mouse_filter(MouseFilter::IGNORE); }

// One flag sets both rich_ and the initial autowrap_; wrapping can still be switched off later
// through set_autowrap().
Label::Label(bool rich, std::string text) : text_(std::move(text)), autowrap_(rich), rich_(rich) {
    set_mouse_filter(MouseFilter::IGNORE);
}

// The getters behind font_color, outline and bold go through style(), so reading them gives the
// value in effect, not whether an override is set.
const ClassInfo& Label::static_class_info() {
    static const ClassInfo info =
        std::move(ClassInfo("Label", &Control::static_class_info())
                      .property("text", &Label::get_text, &Label::set_text)
                      .property("role", &Label::get_role_text, &Label::set_role_text)
                      .property("font_size", &Label::get_font_size, &Label::set_font_size)
                      .property("font_color", &Label::get_font_color, &Label::set_font_color)
                      .property("outline", &Label::has_outline, &Label::set_outline)
                      .property("bold", &Label::is_bold, &Label::set_bold)
                      .property("shrink_to_fit", &Label::is_shrink_to_fit, &Label::set_shrink_to_fit)
                      .property("align", &Label::get_align_text, &Label::set_align_text)
                      .property("vertical_align", &Label::get_valign_text, &Label::set_valign_text)
                      .property("autowrap", &Label::is_autowrap, &Label::set_autowrap));
    return info;
}

const ClassInfo& RichTextLabel::static_class_info() {
    static const ClassInfo info("RichTextLabel", &Label::static_class_info());
    return info;
}

void Label::set_text(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    update_minimum_size();
}

void Label::set_role(TextRole role) {
    role_ = role;
    update_minimum_size();
}

// Zero or less clears the override: set_font_size(-3) stores 0, and style() then keeps the role's
// size.
void Label::set_font_size(int size) {
    font_size_ = size > 0 ? size : 0;
    update_minimum_size();
}

void Label::set_outline(bool outline) {
    outline_ = outline;
    update_minimum_size();
}

void Label::set_bold(bool bold) {
    bold_ = bold;
    update_minimum_size();
}

void Label::set_autowrap(bool wrap) {
    autowrap_ = wrap;
    update_minimum_size();
}

void Label::set_role_text(std::string name) {
    TextRole role;
    if (parse_text_role(name, role))
        set_role(role);
    else
        log_warn("标签 {}: 未知的 role \"{}\"", get_name(), name);
}

void Label::set_align_text(std::string name) {
    if (!parse_text_align(name, align_)) log_warn("标签 {}: 未知的 align \"{}\"", get_name(), name);
}

void Label::set_valign_text(std::string name) {
    if (!parse_vertical_align(name, valign_)) log_warn("标签 {}: 未知的 vertical_align \"{}\"", get_name(), name);
}

// An unset override leaves the role's value. outline_ and bold_ have three states: unset follows
// the role, while false forces no effect or regular weight even where the role has one.
TextStyle Label::style() const {
    TextStyle s = get_theme().text_style(role_);
    if (font_size_ > 0) s.size = get_theme().scaled(font_size_);
    if (font_color_) s.color = *font_color_;
    if (outline_) s.effect = *outline_ ? TextEffect::OUTLINE : TextEffect::NONE;
    if (bold_) s.weight = *bold_ ? FontWeight::BOLD : FontWeight::REGULAR;
    s.align = align_;
    s.rich = rich_;
    return s;
}

void Label::set_shrink_to_fit(bool shrink) {
    shrink_to_fit_ = shrink;
    update_minimum_size();
}

Vec2 Label::compute_minimum_size(Canvas& metrics) {
    if (!autowrap_) {
        text_size_ = metrics.measure_text(text_, style());
        // When shrinking, only the height is asked for, so layout may make the label narrower than
        // its text; text_size_ keeps the full width for draw_control() to start from.
        return shrink_to_fit_ ? Vec2{0, text_size_.y} : text_size_;
    }
    // A wrapping label gives up its width and asks for the height its lines take at the width it has.
    measured_width_ = get_size().x;
    // With no width yet the text is measured unwrapped. At width 200, three lines of 30 give {0,
    // 90}.
    text_size_ = measured_width_ > 0 ? metrics.measure_text(text_, style(), measured_width_)
                                     : metrics.measure_text(text_, style());
    return {0, text_size_.y};
}

void Label::draw_control(Canvas& canvas) {
    if (text_.empty()) return;
    // A wrapping label that was resized since it measured wraps anew from the next layout on.
    if (autowrap_ && get_size().x != measured_width_) update_minimum_size();
    TextStyle s = style();
    const Rect2 area = get_local_rect();
    const double fy = valign_ == VerticalAlign::CENTER ? 0.5 : valign_ == VerticalAlign::BOTTOM ? 1.0 : 0.0;
    if (autowrap_) {
        s.wrap_width = area.w;
        // The box already spans the full width, so its horizontal share is 0 and align_ acts
        // through s.align.
        canvas.draw_text(text_, s, place_box({area.w, text_size_.y}, area, 0, fy));
        return;
    }
    const double fx = align_ == TextAlign::CENTER ? 0.5 : align_ == TextAlign::RIGHT ? 1.0 : 0.0;
    Vec2 box = text_size_;
    if (shrink_to_fit_) box = shrink_text_to(canvas, text_, s, box, area.w);
    canvas.draw_text(text_, s, place_box(box, area, fx, fy));
}

}  // namespace engine
