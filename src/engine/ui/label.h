// Label: a text in one of the theme's roles (body, small, title, …), with optional size, colour and outline
// overrides, aligned in its rectangle, wrapping at its width when asked. RichTextLabel is a label whose text
// carries the [center] / [color] markup and wraps by default (item descriptions, popups).
#pragma once

#include <optional>
#include <string>

#include "engine/ui/control.h"

namespace engine {

enum class VerticalAlign { TOP, CENTER, BOTTOM };
const char* vertical_align_name(VerticalAlign align);
bool parse_vertical_align(std::string_view name, VerticalAlign& out);

class Label : public Control {
public:
    Label();
    explicit Label(std::string text);

    static const ClassInfo& static_class_info();
    const ClassInfo& class_info() const override { return static_class_info(); }

    const std::string& get_text() const { return text_; }
    void set_text(const std::string& text);
    TextRole get_role() const { return role_; }
    void set_role(TextRole role);
    // 0: the role's size.
    int get_font_size() const { return font_size_; }
    void set_font_size(int size);
    Color get_font_color() const { return style().color; }
    void set_font_color(Color color) { font_color_ = color; }
    // A dark outline (for text over the battle field).
    bool has_outline() const { return style().effect == TextEffect::OUTLINE; }
    void set_outline(bool outline);
    FontWeight get_weight() const { return style().weight; }
    void set_bold(bool bold);
    TextAlign get_align() const { return align_; }
    void set_align(TextAlign align) { align_ = align; }
    VerticalAlign get_vertical_align() const { return valign_; }
    void set_vertical_align(VerticalAlign align) { valign_ = align; }
    // Wrapping at the label's width: the label is then as tall as its lines at that width.
    bool is_autowrap() const { return autowrap_; }
    void set_autowrap(bool wrap);
    bool is_rich() const { return rich_; }
    // A one-line text wider than the label's box is drawn smaller until it fits (a name in a fixed cell at a large
    // text size); the label then asks for no width of its own.
    bool is_shrink_to_fit() const { return shrink_to_fit_; }
    void set_shrink_to_fit(bool shrink);

    // The style it draws with.
    TextStyle style() const;

protected:
    Label(bool rich, std::string text);
    Vec2 compute_minimum_size(Canvas& metrics) override;
    void draw_control(Canvas& canvas) override;

private:
    std::string get_role_text() const { return text_role_name(role_); }
    void set_role_text(std::string name);
    std::string get_align_text() const { return text_align_name(align_); }
    void set_align_text(std::string name);
    std::string get_valign_text() const { return vertical_align_name(valign_); }
    void set_valign_text(std::string name);
    bool is_bold() const { return style().weight == FontWeight::BOLD; }

    std::string text_;
    TextRole role_ = TextRole::BODY;
    int font_size_ = 0;
    std::optional<Color> font_color_;
    std::optional<bool> outline_;
    std::optional<bool> bold_;
    TextAlign align_ = TextAlign::LEFT;
    VerticalAlign valign_ = VerticalAlign::TOP;
    bool autowrap_ = false;
    bool rich_ = false;
    bool shrink_to_fit_ = false;
    double measured_width_ = -1;  // the width the wrapped height was measured at
    Vec2 text_size_{0, 0};
};

class RichTextLabel : public Label {
public:
    RichTextLabel() : Label(true, {}) {}
    explicit RichTextLabel(std::string text) : Label(true, std::move(text)) {}

    static const ClassInfo& static_class_info();
    const ClassInfo& class_info() const override { return static_class_info(); }
};

}  // namespace engine
