// Button: a pill with a text and/or an icon. It brightens on hover, sinks 4 px while pressed, shows a gold
// "selected" look when toggled on, and keeps the 96 × 96 touch target at least. Variants: the standard raised
// pill, "primary" (gold, for the confirming action) and "flat" (no box until hovered). CheckBox is a toggle
// button drawn as a box with a tick and its text beside it.
#pragma once

#include <string>

#include "engine/ui/base_button.h"

namespace engine {

enum class ButtonVariant { STANDARD, PRIMARY, FLAT };
const char* button_variant_name(ButtonVariant variant);
bool parse_button_variant(std::string_view name, ButtonVariant& out);

class Button : public BaseButton {
public:
    Button() = default;
    explicit Button(std::string text) : text_(std::move(text)) {}

    static const ClassInfo& static_class_info();
    const ClassInfo& class_info() const override { return static_class_info(); }

    const std::string& get_text() const { return text_; }
    void set_text(const std::string& text);
    // A picture by logical path, drawn left of the text (or alone).
    const std::string& get_icon() const { return icon_; }
    void set_icon(const std::string& path);
    // The icon's square side; 0: the text's line height (an icon alone: the touch target less the margins).
    double get_icon_size() const { return icon_size_; }
    void set_icon_size(double size);
    ButtonVariant get_variant() const { return variant_; }
    void set_variant(ButtonVariant variant) { variant_ = variant; }
    TextRole get_role() const { return role_; }
    void set_role(TextRole role);
    // 0: the role's size.
    int get_font_size() const { return font_size_; }
    void set_font_size(int size);
    // The text asks for no width and is drawn smaller when the button is narrower than it (fixed rows of buttons
    // at a large text size).
    bool is_shrink_to_fit() const { return shrink_to_fit_; }
    void set_shrink_to_fit(bool shrink);

    // The box the button draws in a draw mode.
    StyleBox box_for(DrawMode mode) const;
    TextStyle text_style(DrawMode mode) const;

protected:
    Vec2 compute_minimum_size(Canvas& metrics) override;
    void draw_control(Canvas& canvas) override;
    // The content (icon and text) measured and drawn inside `area`.
    Vec2 content_size(Canvas& metrics) const;
    void draw_content(Canvas& canvas, const Rect2& area, DrawMode mode) const;
    double icon_side(Canvas& metrics) const;

private:
    std::string get_variant_text() const { return button_variant_name(variant_); }
    void set_variant_text(std::string name);
    std::string get_role_text() const { return text_role_name(role_); }
    void set_role_text(std::string name);

    std::string text_;
    std::string icon_;
    double icon_size_ = 0;
    ButtonVariant variant_ = ButtonVariant::STANDARD;
    TextRole role_ = TextRole::BODY;
    int font_size_ = 0;
    bool shrink_to_fit_ = false;
};

class CheckBox : public Button {
public:
    static constexpr double BOX_SIDE = 48;

    CheckBox();
    explicit CheckBox(std::string text);

    static const ClassInfo& static_class_info();
    const ClassInfo& class_info() const override { return static_class_info(); }

protected:
    Vec2 compute_minimum_size(Canvas& metrics) override;
    void draw_control(Canvas& canvas) override;
};

}  // namespace engine
