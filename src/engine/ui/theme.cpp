/*
 * Holds the shared look of the controls: boxes for panels, buttons, fields, bars and tabs, and
 * text styles by role. The constructor derives the boxes from the theme's colours and sizes once,
 * so a colour changed afterwards does not reach them. Text styles are built on each call instead,
 * from the current fields and text_scale. StyleBox::draw() paints a box, and standard() hands out
 * one shared, constant theme.
 */
#include "engine/ui/theme.h"

#include <cmath>

#include "engine/render/canvas.h"

namespace engine {

namespace {
Color with_alpha(Color c, double a) {
    c.a = a;
    return c;
}
// The white target takes the colour's own alpha, so blending towards it changes the brightness but
// not the transparency.
Color lighter(Color c, double by) { return c.lerp(Color{1, 1, 1, c.a}, by); }
}  // namespace

void StyleBox::draw(Canvas& canvas, const Rect2& box) const {
    // The shadow goes first, so that the box covers all but its offset edge; a fully clear one is
    // skipped.
    if (shadow.a > 0) {
        const Rect2 s{box.x + shadow_offset.x, box.y + shadow_offset.y, box.w, box.h};
        canvas.draw_rounded_rect(s, radius, shadow);
    }
    // A clear fill with a visible border still draws, which focus_ring depends on; a border of
    // zero width does not count.
    if (fill.a > 0 || (border.a > 0 && border_width > 0))
        canvas.draw_rounded_rect(box, radius, fill, border, border_width);
}

const char* text_role_name(TextRole role) {
    switch (role) {
        case TextRole::SMALL:
            return "small";
        case TextRole::TITLE:
            return "title";
        case TextRole::PAGE_TITLE:
            return "page_title";
        case TextRole::BAR_NUMBER:
            return "bar_number";
        case TextRole::DAMAGE:
            return "damage";
        case TextRole::DAMAGE_CRITICAL:
            return "damage_critical";
        case TextRole::BODY:
            // Leaves the switch so that a value outside the list is named "body" too.
            break;
    }
    return "body";
}

bool parse_text_role(std::string_view name, TextRole& out) {
    // Names come from text_role_name(), so both directions agree. A new role must be added to this
    // list as well, or its name will not parse; `out` is written only on a match.
    for (TextRole r : {TextRole::BODY, TextRole::SMALL, TextRole::TITLE, TextRole::PAGE_TITLE, TextRole::BAR_NUMBER,
                       TextRole::DAMAGE, TextRole::DAMAGE_CRITICAL}) {
        if (name == text_role_name(r)) {
            out = r;
            return true;
        }
    }
    return false;
}

Theme::Theme() {
    const Color shadow{0, 0, 0, 0.35};
    const Color trim = with_alpha(gold, 0.4);

    // The values stand for fill, border, border width, corner radius, shadow and shadow offset, in
    // that order.
    panel_box = {panel, trim, 2, radius, shadow, {0, 8}};
    panel_box.margins(padding);
    panel_raised_box = {panel_raised, trim, 2, radius, shadow, {0, 8}};
    panel_raised_box.margins(padding);

    button_normal = {panel_raised, trim, 2, button_radius, shadow, {0, 6}};
    button_normal.margins(32, 16);
    // The other button states are copied after the margins are set, so they share them and differ
    // only in colours and shadow. The same order matters for the fields and tabs below.
    button_hover = button_normal;
    button_hover.fill = lighter(panel_raised, 0.12);
    button_hover.border = gold_hover;
    button_pressed = button_normal;
    button_pressed.fill = panel;
    button_pressed.border = gold;
    button_pressed.shadow = {0, 0, 0, 0};  // it sits on the surface
    button_disabled = button_normal;
    button_disabled.fill = panel;
    button_disabled.border = with_alpha(text_disabled, 0.4);
    button_disabled.shadow = {0, 0, 0, 0};
    // The fill is clear, so only the border is painted and what lies beneath stays visible.
    focus_ring = {{0, 0, 0, 0}, gold_hover, 3, button_radius + 4, {0, 0, 0, 0}, {0, 0}};

    field_normal = {background, trim, 2, cell_radius, {0, 0, 0, 0}, {0, 0}};
    field_normal.margins(24, 16);
    field_focus = field_normal;
    field_focus.border = gold;
    field_focus.border_width = 3;

    bar_background = {background, with_alpha(gold, 0.25), 2, 12, {0, 0, 0, 0}, {0, 0}};
    bar_fill = {gold, {0, 0, 0, 0}, 0, 12, {0, 0, 0, 0}, {0, 0}};

    tab_normal = {panel, trim, 2, button_radius, {0, 0, 0, 0}, {0, 0}};
    tab_normal.margins(28, 12);
    tab_selected = tab_normal;
    tab_selected.fill = panel_raised;
    tab_selected.border = gold;

    check_box = {background, trim, 2, 10, {0, 0, 0, 0}, {0, 0}};
    check_box_checked = {gold, gold, 2, 10, {0, 0, 0, 0}, {0, 0}};
    // A radius of half the width gives the bar round ends.
    scrollbar = {with_alpha(gold, 0.5), {0, 0, 0, 0}, 0, scrollbar_width / 2, {0, 0, 0, 0}, {0, 0}};
}

std::shared_ptr<const Theme> Theme::standard() { return standard_ref(); }

const std::shared_ptr<const Theme>& Theme::standard_ref() {
    // Built on the first call and kept until the program ends. standard() returns a counted copy
    // of this pointer, while standard_ref() avoids the copy.
    static const std::shared_ptr<const Theme> theme = std::make_shared<const Theme>();
    return theme;
}

// Rounds to the nearest whole size, halves upwards for positive sizes: 15 at a scale of 1.5 is
// 22.5 and becomes 23.
int Theme::scaled(int size) const { return static_cast<int>(std::lround(size * text_scale)); }

int Theme::text_size(TextRole role) const {
    switch (role) {
        case TextRole::SMALL:
            return scaled(small_size);
        case TextRole::TITLE:
            return scaled(title_size);
        case TextRole::PAGE_TITLE:
            return scaled(page_title_size);
        case TextRole::BAR_NUMBER:
            return scaled(bar_number_size);
        case TextRole::DAMAGE:
            return scaled(damage_size);
        case TextRole::DAMAGE_CRITICAL:
            return scaled(damage_critical_size);
        case TextRole::BODY:
            break;
    }
    return scaled(body_size);
}

TextStyle Theme::text_style(TextRole role) const {
    TextStyle style;
    style.size = text_size(role);
    style.color = text;
    style.line_spacing = line_spacing;
    switch (role) {
        case TextRole::TITLE:
        case TextRole::PAGE_TITLE:
            style.weight = FontWeight::BOLD;
            style.color = gold;
            break;
        case TextRole::BAR_NUMBER:
        case TextRole::DAMAGE:
        case TextRole::DAMAGE_CRITICAL:
            style.weight = FontWeight::BOLD;
            style.effect = TextEffect::OUTLINE;
            break;
        // BODY and SMALL keep the default weight and effect, with the theme's text colour.
        default:
            break;
    }
    // The switch treats both damage roles alike, so the critical one gets its own colour here.
    if (role == TextRole::DAMAGE_CRITICAL) style.color = critical;
    return style;
}

}  // namespace engine
