// Theme: the look every screen shares — the palette, the type sizes and the styled boxes of panels, buttons,
// fields and bars, at the 1080 × 1920 logical canvas. A plain value; controls hold it through shared_ptr<const>
// (the nearest ancestor that has one, else the standard theme, which is immutable and lives for the program).
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/render/rect2.h"
#include "engine/scene/color.h"
#include "engine/text/text_style.h"

namespace engine {

class Canvas;

// A rounded box with an optional border and a drop shadow, and the margins its content keeps from its edges.
struct StyleBox {
    Color fill{0, 0, 0, 0};
    Color border{0, 0, 0, 0};
    double border_width = 0;
    double radius = 0;
    Color shadow{0, 0, 0, 0};
    Vec2 shadow_offset{0, 0};
    double margin_left = 0;
    double margin_top = 0;
    double margin_right = 0;
    double margin_bottom = 0;

    StyleBox& margins(double all) {
        margin_left = margin_top = margin_right = margin_bottom = all;
        return *this;
    }
    StyleBox& margins(double horizontal, double vertical) {
        margin_left = margin_right = horizontal;
        margin_top = margin_bottom = vertical;
        return *this;
    }
    Vec2 margin_size() const { return {margin_left + margin_right, margin_top + margin_bottom}; }
    Rect2 content_rect(const Rect2& box) const {
        return {box.x + margin_left, box.y + margin_top, std::max(0.0, box.w - margin_left - margin_right),
                std::max(0.0, box.h - margin_top - margin_bottom)};
    }
    void draw(Canvas& canvas, const Rect2& box) const;
};

// Which text role a label plays; each has a size and weight in the theme.
enum class TextRole { BODY, SMALL, TITLE, PAGE_TITLE, BAR_NUMBER, DAMAGE, DAMAGE_CRITICAL };
const char* text_role_name(TextRole role);
bool parse_text_role(std::string_view name, TextRole& out);

// A box of `size` placed inside `area`: fx and fy are 0 for the left / top, 0.5 for the middle, 1 for the
// right / bottom.
inline Rect2 place_box(Vec2 size, const Rect2& area, double fx, double fy) {
    return {area.x + (area.w - size.x) * fx, area.y + (area.h - size.y) * fy, size.x, size.y};
}

struct Theme {
    // --- palette
    Color background = Color::from_hex("0E1224");
    Color panel = Color::from_hex("1A2140");
    Color panel_raised = Color::from_hex("243056");
    Color gold = Color::from_hex("C3A438");
    Color gold_hover = Color::from_hex("E0C25A");
    Color text = Color::from_hex("F2EAD3");
    Color text_dim = Color::from_hex("B8B09A");
    Color text_disabled = Color::from_hex("6E6A60");
    Color health = Color::from_hex("D9534F");
    Color magic = Color::from_hex("4A90D9");
    Color experience = Color::from_hex("7CC36A");
    Color good = Color::from_hex("7CC36A");
    Color bad = Color::from_hex("D9534F");
    Color critical = Color::from_hex("FF0000");
    std::array<Color, 5> qualities{Color::from_hex("757575"), Color::from_hex("7896BA"), Color::from_hex("366F42"),
                                   Color::from_hex("543460"), Color::from_hex("C3A438")};
    Color dim{0, 0, 0, 0.6};  // behind popups

    // --- type (logical pixels)
    int title_size = 64;
    int page_title_size = 52;
    int body_size = 36;
    int small_size = 28;
    int bar_number_size = 30;
    int damage_size = 44;
    int damage_critical_size = 56;
    double line_spacing = 1.35;
    // Every text size above, and every size a control sets for itself, is multiplied by this (the player's text
    // size setting: 1, 1.25, 1.5).
    double text_scale = 1.0;

    // --- spacing and shapes
    double padding = 32;
    double gap = 16;
    double radius = 16;
    double cell_radius = 12;
    double button_radius = 24;
    double touch_target = 96;
    double press_offset = 4;  // a pressed button sinks this far
    double scrollbar_width = 8;

    // --- styled boxes
    StyleBox panel_box;
    StyleBox panel_raised_box;
    StyleBox button_normal;
    StyleBox button_hover;
    StyleBox button_pressed;
    StyleBox button_disabled;
    StyleBox focus_ring;  // drawn over a focused control
    StyleBox field_normal;
    StyleBox field_focus;
    StyleBox bar_background;
    StyleBox bar_fill;
    StyleBox tab_normal;
    StyleBox tab_selected;
    StyleBox check_box;
    StyleBox check_box_checked;
    StyleBox scrollbar;

    // The standard look, built once from the values above.
    Theme();
    static std::shared_ptr<const Theme> standard();
    static const std::shared_ptr<const Theme>& standard_ref();

    // The style of a text role in the main text colour.
    TextStyle text_style(TextRole role) const;
    int text_size(TextRole role) const;
    // A size in logical pixels at the text scale.
    int scaled(int size) const;
};

}  // namespace engine
