// Panel: a rounded, gold-trimmed box from the theme (the plain panel colour, the raised one, or a field), with
// optional colour and corner overrides; its children sit by their anchors. PanelContainer is the same box that
// fits its children inside the box's content margins.
#pragma once

#include <optional>

#include "engine/ui/control.h"

namespace engine {

enum class PanelStyle { PANEL, RAISED, FIELD, NONE };
const char* panel_style_name(PanelStyle style);
bool parse_panel_style(std::string_view name, PanelStyle& out);

class Panel : public Control {
public:
    Panel() = default;
    explicit Panel(std::string name) : Control(std::move(name)) {}

    static const ClassInfo& static_class_info();
    const ClassInfo& class_info() const override { return static_class_info(); }

    PanelStyle get_panel_style() const { return style_; }
    void set_panel_style(PanelStyle style);
    // Overrides of the theme's box (the getters give the box in force).
    Color get_fill_color() const { return get_style_box().fill; }
    void set_fill_color(Color color) { fill_ = color; }
    Color get_border_color() const { return get_style_box().border; }
    void set_border_color(Color color) { border_ = color; }
    double get_corner_radius() const { return get_style_box().radius; }
    void set_corner_radius(double radius) { radius_ = radius; }
    StyleBox get_style_box() const;

protected:
    void draw_control(Canvas& canvas) override;

private:
    std::string get_style_text() const { return panel_style_name(style_); }
    void set_style_text(std::string name);

    PanelStyle style_ = PanelStyle::PANEL;
    std::optional<Color> fill_;
    std::optional<Color> border_;
    std::optional<double> radius_;
};

class PanelContainer : public Panel {
public:
    PanelContainer() = default;

    static const ClassInfo& static_class_info();
    const ClassInfo& class_info() const override { return static_class_info(); }
    bool is_container() const override { return true; }

protected:
    Vec2 compute_minimum_size(Canvas& metrics) override;
    void arrange_children(Canvas& metrics) override;
};

}  // namespace engine
