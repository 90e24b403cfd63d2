/*
 * Draws a value's ratio as a plain themed bar or as layered pictures. Both bars take the ratio
 * from Range and turn it into a rectangle with filled_part(), which also handles the four fill
 * directions. Minimum sizes come from the percentage text or from the pictures, so setters that
 * affect those ask for a new minimum size. Fill modes can also be set by name, through the pair of
 * name functions that both classes share.
 */
#include "engine/ui/progress_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/canvas.h"
#include "engine/ui/text_fit.h"

namespace engine {

namespace {
constexpr double MIN_BAR_HEIGHT = 24;
}

const char* fill_mode_name(FillMode mode) {
    switch (mode) {
        case FillMode::RIGHT_TO_LEFT:
            return "right_to_left";
        case FillMode::TOP_TO_BOTTOM:
            return "top_to_bottom";
        case FillMode::BOTTOM_TO_TOP:
            return "bottom_to_top";
        case FillMode::LEFT_TO_RIGHT:
            break;
    }
    return "left_to_right";
}

// Goes through fill_mode_name(), so a new mode must be added both there and to this list. `out` is
// written only on a match.
bool parse_fill_mode(std::string_view name, FillMode& out) {
    for (FillMode m :
         {FillMode::LEFT_TO_RIGHT, FillMode::RIGHT_TO_LEFT, FillMode::TOP_TO_BOTTOM, FillMode::BOTTOM_TO_TOP}) {
        if (name == fill_mode_name(m)) {
            out = m;
            return true;
        }
    }
    return false;
}

// The filled part stays against the edge the fill starts from, so the modes that run backwards
// move the origin as well as the size. For x 10, width 200 and ratio 0.25, RIGHT_TO_LEFT gives x =
// 210 - 50 = 160 and width 50. Ratios outside 0..1 are clamped, so the result does not leave
// `area`.
Rect2 filled_part(const Rect2& area, double ratio, FillMode mode) {
    ratio = std::clamp(ratio, 0.0, 1.0);
    switch (mode) {
        case FillMode::LEFT_TO_RIGHT:
            return {area.x, area.y, area.w * ratio, area.h};
        case FillMode::RIGHT_TO_LEFT:
            return {area.right() - area.w * ratio, area.y, area.w * ratio, area.h};
        case FillMode::TOP_TO_BOTTOM:
            return {area.x, area.y, area.w, area.h * ratio};
        case FillMode::BOTTOM_TO_TOP:
            return {area.x, area.bottom() - area.h * ratio, area.w, area.h * ratio};
    }
    return area;
}

// --- ProgressBar

ProgressBar::ProgressBar() { set_mouse_filter(MouseFilter::IGNORE); }

const ClassInfo& ProgressBar::static_class_info() {
    static const ClassInfo info = std::move(
        ClassInfo("ProgressBar", &Range::static_class_info())
            .property("fill_color", &ProgressBar::get_fill_color, &ProgressBar::set_fill_color)
            .property("fill_mode", &ProgressBar::get_fill_mode_text, &ProgressBar::set_fill_mode_text)
            .property("show_percentage", &ProgressBar::is_showing_percentage, &ProgressBar::set_show_percentage)
            .property("shrink_to_fit", &ProgressBar::is_shrink_to_fit, &ProgressBar::set_shrink_to_fit));
    return info;
}

// Without a colour of its own the bar asks the theme at each call, so it follows a theme change.
Color ProgressBar::get_fill_color() const { return fill_color_ ? *fill_color_ : get_theme().bar_fill.fill; }

// The percentage text counts towards the minimum size unless it is shrunk to fit.
void ProgressBar::set_show_percentage(bool show) {
    show_percentage_ = show;
    update_minimum_size();
}

// A failed parse leaves fill_mode_ as it was, so a misspelt name only logs.
void ProgressBar::set_fill_mode_text(std::string name) {
    if (!parse_fill_mode(name, fill_mode_)) log_warn("进度条 {}: 未知的 fill_mode \"{}\"", get_name(), name);
}

TextStyle ProgressBar::percentage_style() const { return get_theme().text_style(TextRole::BAR_NUMBER); }

void ProgressBar::set_shrink_to_fit(bool shrink) {
    shrink_to_fit_ = shrink;
    update_minimum_size();
}

// Measures "100%", the longest text the bar shows, rather than the current one, so the layout does
// not shift as the value changes. With shrinking on, the text has no say and only the bar height
// remains.
Vec2 ProgressBar::compute_minimum_size(Canvas& metrics) {
    if (!show_percentage_ || shrink_to_fit_) return {0, MIN_BAR_HEIGHT};
    const Vec2 text = metrics.measure_text("100%", percentage_style());
    return {text.x, std::max(MIN_BAR_HEIGHT, text.y)};
}

void ProgressBar::draw_control(Canvas& canvas) {
    const Theme& theme = get_theme();
    const Rect2 area = get_local_rect();
    // A copy, since the radius is adjusted for this bar and the theme's box is shared.
    StyleBox track = theme.bar_background;
    // Corners cannot be rounder than half the short side: a bar 200 by 24 gets a radius of at most
    // 12.
    track.radius = std::min(track.radius, std::min(area.w, area.h) / 2);
    track.draw(canvas, area);
    // The fill stays inside the border, so the track's trim remains visible around it.
    const Rect2 inner = area.grown(-track.border_width);
    const Rect2 fill = filled_part(inner, get_ratio(), fill_mode_);
    // Skips slivers of half a unit or less, including the empty bar at ratio 0.
    if (fill.w > 0.5 && fill.h > 0.5) {
        // The fill keeps its rounded ends while it is shorter than their radius.
        const double radius = std::min({track.radius, fill.w / 2, fill.h / 2});
        canvas.draw_rounded_rect(fill, radius, get_fill_color());
    }
    if (show_percentage_) {
        // Rounded to the nearest whole percent, so a ratio of 0.996 already reads 100% while the
        // bar is just short of full.
        const std::string text = std::to_string(static_cast<int>(std::lround(get_ratio() * 100))) + "%";
        TextStyle style = percentage_style();
        Vec2 size = canvas.measure_text(text, style);
        // The size is replaced too, because the centring below depends on the size the text is
        // finally drawn at.
        if (shrink_to_fit_) size = shrink_text_to(canvas, text, style, size, area.w, area.h);
        canvas.draw_text(text, style, place_box(size, area, 0.5, 0.5));
    }
}

// --- TextureProgressBar

TextureProgressBar::TextureProgressBar() { set_mouse_filter(MouseFilter::IGNORE); }

const ClassInfo& TextureProgressBar::static_class_info() {
    static const ClassInfo info = std::move(
        ClassInfo("TextureProgressBar", &Range::static_class_info())
            .property("texture_under", &TextureProgressBar::get_texture_under, &TextureProgressBar::set_texture_under)
            .property("texture_progress", &TextureProgressBar::get_texture_progress,
                      &TextureProgressBar::set_texture_progress)
            .property("texture_over", &TextureProgressBar::get_texture_over, &TextureProgressBar::set_texture_over)
            .property("fill_mode", &TextureProgressBar::get_fill_mode_text, &TextureProgressBar::set_fill_mode_text)
            .property("tint_under", &TextureProgressBar::get_tint_under, &TextureProgressBar::set_tint_under)
            .property("tint_progress", &TextureProgressBar::get_tint_progress, &TextureProgressBar::set_tint_progress)
            .property("tint_over", &TextureProgressBar::get_tint_over, &TextureProgressBar::set_tint_over));
    return info;
}

void TextureProgressBar::set_texture_under(const std::string& path) {
    under_ = path;
    update_minimum_size();
}

void TextureProgressBar::set_texture_progress(const std::string& path) {
    progress_ = path;
    update_minimum_size();
}

void TextureProgressBar::set_texture_over(const std::string& path) {
    over_ = path;
    update_minimum_size();
}

void TextureProgressBar::set_fill_mode_text(std::string name) {
    if (!parse_fill_mode(name, fill_mode_)) log_warn("进度条 {}: 未知的 fill_mode \"{}\"", get_name(), name);
}

// The pictures are drawn over one another in the same area, so the minimum is the largest width
// and the largest height among them, not a sum. Unset pictures are skipped; with none set the
// result is 0 by 0.
Vec2 TextureProgressBar::compute_minimum_size(Canvas& metrics) {
    Vec2 largest{0, 0};
    for (const std::string* path : {&under_, &progress_, &over_}) {
        if (path->empty()) continue;
        const Vec2 s = metrics.texture_size(*path);
        largest = {std::max(largest.x, s.x), std::max(largest.y, s.y)};
    }
    return largest;
}

// Drawing order is the layering: under, progress, over. Each picture is optional.
void TextureProgressBar::draw_control(Canvas& canvas) {
    const Rect2 area = get_local_rect();
    if (!under_.empty()) canvas.draw_texture(under_, area, tint_under_);
    if (!progress_.empty()) {
        // The same share of the picture as of the rectangle, so the picture is revealed, not squeezed.
        const Vec2 natural = canvas.texture_size(progress_);
        // filled_part() runs twice with the same ratio and mode, once on the control and once on
        // the picture. For a 64 by 64 picture in a 128 by 128 area at 0.5, BOTTOM_TO_TOP draws
        // source y 32, height 32 into y 64, height 64, so the scale stays 2.
        const Rect2 dest = filled_part(area, get_ratio(), fill_mode_);
        // Nothing is drawn for an empty fill or a picture without a size, as there would be no
        // source area to show.
        if (dest.w > 0 && dest.h > 0 && natural.x > 0 && natural.y > 0) {
            TextureDraw options;
            const Rect2 whole{0, 0, natural.x, natural.y};
            options.source = filled_part(whole, get_ratio(), fill_mode_);
            canvas.draw_texture(progress_, dest, tint_progress_, options);
        }
    }
    if (!over_.empty()) canvas.draw_texture(over_, area, tint_over_);
}

}  // namespace engine
