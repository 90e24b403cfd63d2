/*
 * Sizes and paints a button with optional text and icon, and the CheckBox built on it. Drawing
 * asks BaseButton for the draw mode, then box_for() and text_style() combine that mode with the
 * theme, the variant and the toggle state into a frame and a text look. Minimum size and drawing
 * share icon_side() and the same gap rule, so what was measured is what gets drawn. Setters that
 * affect the size call update_minimum_size().
 */
#include "engine/ui/button.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/canvas.h"
#include "engine/ui/text_fit.h"
#include "engine/ui/texture_rect.h"

namespace engine {

namespace {
// Opacity of the fill a flat button shows while hovered or pressed.
constexpr double FLAT_OVERLAY_ALPHA = 0.3;
}  // namespace

const char* button_variant_name(ButtonVariant variant) {
    switch (variant) {
        case ButtonVariant::PRIMARY:
            return "primary";
        case ButtonVariant::FLAT:
            return "flat";
        case ButtonVariant::STANDARD:
            break;
    }
    return "standard";
}

bool parse_button_variant(std::string_view name, ButtonVariant& out) {
    if (name == "standard")
        out = ButtonVariant::STANDARD;
    else if (name == "primary")
        out = ButtonVariant::PRIMARY;
    else if (name == "flat")
        out = ButtonVariant::FLAT;
    else
        return false;
    return true;
}

const ClassInfo& Button::static_class_info() {
    static const ClassInfo info =
        std::move(ClassInfo("Button", &BaseButton::static_class_info())
                      .property("text", &Button::get_text, &Button::set_text)
                      .property("icon", &Button::get_icon, &Button::set_icon)
                      .property("icon_size", &Button::get_icon_size, &Button::set_icon_size)
                      .property("variant", &Button::get_variant_text, &Button::set_variant_text)
                      .property("role", &Button::get_role_text, &Button::set_role_text)
                      .property("font_size", &Button::get_font_size, &Button::set_font_size)
                      .property("shrink_to_fit", &Button::is_shrink_to_fit, &Button::set_shrink_to_fit));
    return info;
}

void Button::set_text(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    update_minimum_size();
}

void Button::set_icon(const std::string& path) {
    if (path == icon_) return;
    icon_ = path;
    update_minimum_size();
}

void Button::set_icon_size(double size) {
    // Negative sizes become 0, which icon_side() reads as "choose automatically".
    icon_size_ = std::max(0.0, size);
    update_minimum_size();
}

void Button::set_role(TextRole role) {
    role_ = role;
    update_minimum_size();
}

void Button::set_font_size(int size) {
    // 0 means the size that comes with the role; see text_style().
    font_size_ = std::max(0, size);
    update_minimum_size();
}

void Button::set_shrink_to_fit(bool shrink) {
    shrink_to_fit_ = shrink;
    update_minimum_size();
}

void Button::set_variant_text(std::string name) {
    if (!parse_button_variant(name, variant_)) log_warn("按钮 {}: 未知的 variant \"{}\"", get_name(), name);
}

void Button::set_role_text(std::string name) {
    // Left unset until parse_text_role succeeds, so it must not be read on the failure path.
    TextRole role;
    if (parse_text_role(name, role))
        set_role(role);
    else
        log_warn("按钮 {}: 未知的 role \"{}\"", get_name(), name);
}

// Works in layers, and the order matters: the theme's box for the mode, then the toggled look,
// then the variant, each overriding parts of the one before.
StyleBox Button::box_for(DrawMode mode) const {
    const Theme& theme = get_theme();
    StyleBox box;
    switch (mode) {
        case DrawMode::NORMAL:
            box = theme.button_normal;
            break;
        case DrawMode::HOVER:
            box = theme.button_hover;
            break;
        case DrawMode::PRESSED:
        case DrawMode::HOVER_PRESSED:
            box = theme.button_pressed;
            break;
        case DrawMode::DISABLED:
            box = theme.button_disabled;
            break;
    }
    const bool toggled_on = is_toggle_mode() && is_button_pressed();
    if (toggled_on && mode != DrawMode::DISABLED) {
        // Selected: raised, with the full gold trim.
        box.fill = mode == DrawMode::HOVER_PRESSED ? theme.button_hover.fill : theme.panel_raised;
        box.border = theme.gold;
        box.border_width = 3;
        // PRESSED stands both for a button held down and for one that is switched on. Only the
        // latter gets the raised shadow; while held, the pressed box keeps its own.
        if (!is_pressing()) box.shadow = theme.button_normal.shadow;
    }
    if (variant_ == ButtonVariant::PRIMARY && mode != DrawMode::DISABLED) {
        // Both pressed modes fall to the last case, gold moved a fifth of the way towards the
        // background. A primary button that is switched on loses the toggled fill and border
        // colour here but keeps the border width of 3.
        box.fill = mode == DrawMode::HOVER    ? theme.gold_hover
                   : mode == DrawMode::NORMAL ? theme.gold
                                              : theme.gold.lerp(theme.background, 0.2);
        box.border = theme.gold_hover;
    }
    // A flat button that is switched on skips this block, so its selection trim stays visible.
    if (variant_ == ButtonVariant::FLAT && !toggled_on) {
        if (mode == DrawMode::NORMAL || mode == DrawMode::DISABLED) {
            box.fill = {0, 0, 0, 0};
            box.border = {0, 0, 0, 0};
        } else {
            // A flat button lies over something (a cell's picture, a bar): hover and press tint it, never hide it.
            box.fill.a = FLAT_OVERLAY_ALPHA;
        }
        box.shadow = {0, 0, 0, 0};
    }
    return box;
}

// The mode changes only the colour, never size or weight, so a measurement made for NORMAL holds
// in every state.
TextStyle Button::text_style(DrawMode mode) const {
    const Theme& theme = get_theme();
    TextStyle style = theme.text_style(role_);
    // An explicit font size goes through the theme's scaling before it replaces the role's size.
    if (font_size_ > 0) style.size = theme.scaled(font_size_);
    if (role_ == TextRole::BODY) style.weight = FontWeight::BOLD;
    // The first match wins: disabled beats the variant, which beats the toggled state, which beats
    // hover.
    if (mode == DrawMode::DISABLED)
        style.color = theme.text_disabled;
    else if (variant_ == ButtonVariant::PRIMARY)
        style.color = theme.background;
    else if (is_toggle_mode() && is_button_pressed())
        style.color = theme.gold;
    else if (mode == DrawMode::HOVER)
        style.color = theme.gold_hover.lerp(theme.text, 0.5);
    return style;
}

// Order of choice: no icon gives 0, then an explicit size, then a size derived from the theme or
// the text.
double Button::icon_side(Canvas& metrics) const {
    if (icon_.empty()) return 0;
    if (icon_size_ > 0) return icon_size_;
    const Theme& theme = get_theme();
    // An icon alone fills the touch target: with a target of 96 and vertical margins of 24 it is
    // 72, and adding the margins back gives 96 again.
    if (text_.empty()) return theme.touch_target - theme.button_normal.margin_size().y;
    // Beside text the icon is as tall as one line, measured on a single sample character so that
    // the button's own text, however many lines it has, doesn't change it.
    return metrics.measure_text("国", text_style(DrawMode::NORMAL)).y;
}

Vec2 Button::content_size(Canvas& metrics) const {
    const Vec2 text = text_.empty() ? Vec2{0, 0} : metrics.measure_text(text_, text_style(DrawMode::NORMAL));
    const double icon = icon_side(metrics);
    // The gap exists only between an icon and a text; with either one missing it is 0.
    const double gap = icon > 0 && !text_.empty() ? get_theme().gap : 0;
    return {icon + gap + text.x, std::max(icon, text.y)};
}

Vec2 Button::compute_minimum_size(Canvas& metrics) {
    const Theme& theme = get_theme();
    Vec2 content = content_size(metrics);
    // Text that may shrink claims no width, so a layout can make the button narrower than its
    // text; draw_content() then fits the text to the area it gets. The height still counts the
    // text at full size.
    if (shrink_to_fit_ && !text_.empty()) content.x = icon_side(metrics);
    const Vec2 margins = theme.button_normal.margin_size();
    // The touch target is a lower bound on both sides, however small the content.
    return {std::max(theme.touch_target, content.x + margins.x), std::max(theme.touch_target, content.y + margins.y)};
}

void Button::draw_content(Canvas& canvas, const Rect2& area, DrawMode mode) const {
    TextStyle style = text_style(mode);
    Vec2 text = text_.empty() ? Vec2{0, 0} : canvas.measure_text(text_, style);
    const double icon = icon_side(canvas);
    const double gap = icon > 0 && !text_.empty() ? get_theme().gap : 0;
    // The text may take what the icon and gap leave of the area. The returned size replaces the
    // measured one, so the placement below uses the fitted text.
    if (shrink_to_fit_) text = shrink_text_to(canvas, text_, style, text, area.w - icon - gap);
    // Icon, gap and text are placed as one block, so the icon stays next to the text rather than
    // at the button's edge.
    const Rect2 content = place_box({icon + gap + text.x, std::max(icon, text.y)}, area, 0.5, 0.5);
    if (icon > 0) {
        const Color tint = mode == DrawMode::DISABLED ? Color{0.5, 0.5, 0.5, 1} : Color{};
        TextureDraw options;
        // Centres the icon in the block's height: a 40 px icon in a block 60 px high starts 10 px
        // down.
        const Rect2 slot{content.x, content.y + (content.h - icon) / 2, icon, icon};
        canvas.draw_texture(icon_,
                            fit_picture(canvas.texture_size(icon_), slot, StretchMode::KEEP_ASPECT_CENTERED, options),
                            tint, options);
    }
    if (!text_.empty())
        canvas.draw_text(text_, style, place_box(text, {content.x + icon + gap, content.y, text.x, content.h}, 0, 0.5));
}

void Button::draw_control(Canvas& canvas) {
    const DrawMode mode = get_draw_mode();
    Rect2 r = get_local_rect();
    // Only this local copy moves, so frame and content shift together while the control's own
    // rectangle stays put.
    if (is_pressing()) r.y += get_theme().press_offset;
    const StyleBox box = box_for(mode);
    box.draw(canvas, r);
    // The content area comes from the box that was just drawn, so it follows both the press offset
    // and the margins of this mode's style.
    draw_content(canvas, box.content_rect(r), mode);
}

// --- CheckBox

CheckBox::CheckBox() {
    // set_button_pressed() does nothing outside toggle mode, so a check box must be in it from the
    // start for its state to be settable.
    set_toggle_mode(true);
    set_variant(ButtonVariant::FLAT);
}

CheckBox::CheckBox(std::string text) : Button(std::move(text)) {
    set_toggle_mode(true);
    set_variant(ButtonVariant::FLAT);
}

const ClassInfo& CheckBox::static_class_info() {
    static const ClassInfo info("CheckBox", &Button::static_class_info());
    return info;
}

// Counts the square, the gap and the text but no icon or button margins, because draw_control()
// below paints none of them.
Vec2 CheckBox::compute_minimum_size(Canvas& metrics) {
    const Theme& theme = get_theme();
    const Vec2 text = get_text().empty() ? Vec2{0, 0} : metrics.measure_text(get_text(), text_style(DrawMode::NORMAL));
    const double gap = get_text().empty() ? 0 : theme.gap;
    return {std::max(theme.touch_target, BOX_SIDE + gap + text.x), std::max(theme.touch_target, text.y)};
}

// Replaces the button's painting entirely: only the square reacts with a frame, and box_for() is
// not used.
void CheckBox::draw_control(Canvas& canvas) {
    const Theme& theme = get_theme();
    const DrawMode mode = get_draw_mode();
    const Rect2 r = get_local_rect();
    const bool on = is_button_pressed();
    Rect2 box{0, (r.h - BOX_SIDE) / 2, BOX_SIDE, BOX_SIDE};
    // The square moves by half a button's press offset; the label stays still.
    if (is_pressing()) box.y += theme.press_offset / 2;
    // A copy, so the hover and disabled changes below don't touch the theme.
    StyleBox style = on ? theme.check_box_checked : theme.check_box;
    if (mode == DrawMode::HOVER || mode == DrawMode::HOVER_PRESSED) style.border = theme.gold_hover;
    // Disabled keeps on and off apart by the fill: grey when on, the plain panel colour when off.
    if (mode == DrawMode::DISABLED) {
        style.fill = on ? theme.text_disabled : theme.panel;
        style.border = theme.text_disabled;
    }
    style.draw(canvas, box);
    if (on) {
        // The tick: a short stroke down to the low point, a long one up to the right.
        const Color ink = theme.background;
        // The points are fractions of the square, so the tick follows it when it is pressed down.
        const Vec2 a{box.x + box.w * 0.24, box.y + box.h * 0.52}, b{box.x + box.w * 0.43, box.y + box.h * 0.72},
            c{box.x + box.w * 0.78, box.y + box.h * 0.30};
        canvas.draw_line(a, b, ink, 6);
        canvas.draw_line(b, c, ink, 6);
    }
    if (get_text().empty()) return;
    TextStyle text_style_now = text_style(mode);
    // Overrides the gold and hover colours text_style() picks for toggled buttons; a disabled
    // label keeps the disabled colour from there.
    if (mode != DrawMode::DISABLED) text_style_now.color = on ? theme.text : theme.text_dim;
    const Vec2 text = canvas.measure_text(get_text(), text_style_now);
    // The label gets the width right of the square and gap, the same two amounts
    // compute_minimum_size() reserved.
    canvas.draw_text(get_text(), text_style_now,
                     place_box(text, {BOX_SIDE + theme.gap, 0, r.w - BOX_SIDE - theme.gap, r.h}, 0, 0.5));
}

}  // namespace engine
