/*
 * Draws a themed box and, in the container variant, fits children inside its margins. Drawing,
 * minimum size and child layout all go through get_style_box(), which takes the box for the
 * current style from the theme and lays the panel's own overrides on top. Styles are also set by
 * name from properties.
 */
#include "engine/ui/panel.h"

#include "engine/core/log.h"

namespace engine {

// The switch has no default; PANEL, and a value outside the enum, falls through to the last
// return.
const char* panel_style_name(PanelStyle style) {
    switch (style) {
        case PanelStyle::RAISED:
            return "raised";
        case PanelStyle::FIELD:
            return "field";
        case PanelStyle::NONE:
            return "none";
        case PanelStyle::PANEL:
            break;
    }
    return "panel";
}

// Compares with panel_style_name(), so both directions share one set of names. On no match `out`
// is left untouched.
bool parse_panel_style(std::string_view name, PanelStyle& out) {
    for (PanelStyle s : {PanelStyle::PANEL, PanelStyle::RAISED, PanelStyle::FIELD, PanelStyle::NONE}) {
        if (name == panel_style_name(s)) {
            out = s;
            return true;
        }
    }
    return false;
}

const ClassInfo& Panel::static_class_info() {
    static const ClassInfo info =
        std::move(ClassInfo("Panel", &Control::static_class_info())
                      .property("panel_style", &Panel::get_style_text, &Panel::set_style_text)
                      .property("fill_color", &Panel::get_fill_color, &Panel::set_fill_color)
                      .property("border_color", &Panel::get_border_color, &Panel::set_border_color)
                      .property("corner_radius", &Panel::get_corner_radius, &Panel::set_corner_radius));
    return info;
}

// The style decides the box's content margins, which PanelContainer adds to its minimum size.
void Panel::set_panel_style(PanelStyle style) {
    style_ = style;
    update_minimum_size();
}

// An unknown name is logged and the current style stays.
void Panel::set_style_text(std::string name) {
    PanelStyle style;
    if (parse_panel_style(name, style))
        set_panel_style(style);
    else
        log_warn("控件 {}: 未知的 panel_style \"{}\"", get_name(), name);
}

// Built anew on each call, so a theme change needs no cached copy refreshed. NONE starts from a
// default StyleBox, yet overrides still apply to it.
StyleBox Panel::get_style_box() const {
    const Theme& theme = get_theme();
    StyleBox box;
    switch (style_) {
        case PanelStyle::PANEL:
            box = theme.panel_box;
            break;
        case PanelStyle::RAISED:
            box = theme.panel_raised_box;
            break;
        case PanelStyle::FIELD:
            box = theme.field_normal;
            break;
        case PanelStyle::NONE:
            break;
    }
    if (fill_) box.fill = *fill_;
    if (border_) box.border = *border_;
    if (radius_) box.radius = *radius_;
    return box;
}

void Panel::draw_control(Canvas& canvas) { get_style_box().draw(canvas, get_local_rect()); }

const ClassInfo& PanelContainer::static_class_info() {
    static const ClassInfo info("PanelContainer", &Panel::static_class_info());
    return info;
}

Vec2 PanelContainer::compute_minimum_size(Canvas& metrics) {
    const Vec2 inner = largest_child_minimum(metrics);
    const Vec2 margins = get_style_box().margin_size();
    return {inner.x + margins.x, inner.y + margins.y};
}

// Uses the same box as the minimum size, so the space reserved there is the space taken off here.
void PanelContainer::arrange_children(Canvas& /*metrics*/) {
    fit_children(get_style_box().content_rect(get_local_rect()));
}

}  // namespace engine
