// ProgressBar: a rounded track filled to the value's ratio (hero HP / MP / XP, boss HP), in the theme's gold or
// a colour of its own, optionally with the percentage on it. TextureProgressBar draws pictures instead: an
// under picture, the progress picture revealed to the ratio (the skill button's cooldown), an over picture.
#pragma once

#include <optional>
#include <string>

#include "engine/ui/range.h"

namespace engine {

// The direction a bar fills in.
enum class FillMode { LEFT_TO_RIGHT, RIGHT_TO_LEFT, TOP_TO_BOTTOM, BOTTOM_TO_TOP };
const char* fill_mode_name(FillMode mode);
bool parse_fill_mode(std::string_view name, FillMode& out);
// The part of `area` filled at `ratio` (0..1).
Rect2 filled_part(const Rect2& area, double ratio, FillMode mode);

class ProgressBar : public Range {
public:
    ProgressBar();

    static const ClassInfo& static_class_info();
    const ClassInfo& class_info() const override { return static_class_info(); }

    Color get_fill_color() const;
    void set_fill_color(Color color) { fill_color_ = color; }
    FillMode get_fill_mode() const { return fill_mode_; }
    void set_fill_mode(FillMode mode) { fill_mode_ = mode; }
    bool is_showing_percentage() const { return show_percentage_; }
    void set_show_percentage(bool show);
    // The percentage is drawn small enough to fit the bar's box, which it then never enlarges (bars of a fixed
    // height at a large text size).
    bool is_shrink_to_fit() const { return shrink_to_fit_; }
    void set_shrink_to_fit(bool shrink);

protected:
    Vec2 compute_minimum_size(Canvas& metrics) override;
    void draw_control(Canvas& canvas) override;

private:
    std::string get_fill_mode_text() const { return fill_mode_name(fill_mode_); }
    void set_fill_mode_text(std::string name);
    TextStyle percentage_style() const;

    std::optional<Color> fill_color_;
    FillMode fill_mode_ = FillMode::LEFT_TO_RIGHT;
    bool show_percentage_ = false;
    bool shrink_to_fit_ = false;
};

class TextureProgressBar : public Range {
public:
    TextureProgressBar();

    static const ClassInfo& static_class_info();
    const ClassInfo& class_info() const override { return static_class_info(); }

    const std::string& get_texture_under() const { return under_; }
    void set_texture_under(const std::string& path);
    const std::string& get_texture_progress() const { return progress_; }
    void set_texture_progress(const std::string& path);
    const std::string& get_texture_over() const { return over_; }
    void set_texture_over(const std::string& path);
    FillMode get_fill_mode() const { return fill_mode_; }
    void set_fill_mode(FillMode mode) { fill_mode_ = mode; }
    Color get_tint_under() const { return tint_under_; }
    void set_tint_under(Color c) { tint_under_ = c; }
    Color get_tint_progress() const { return tint_progress_; }
    void set_tint_progress(Color c) { tint_progress_ = c; }
    Color get_tint_over() const { return tint_over_; }
    void set_tint_over(Color c) { tint_over_ = c; }

protected:
    Vec2 compute_minimum_size(Canvas& metrics) override;
    void draw_control(Canvas& canvas) override;

private:
    std::string get_fill_mode_text() const { return fill_mode_name(fill_mode_); }
    void set_fill_mode_text(std::string name);

    std::string under_, progress_, over_;
    FillMode fill_mode_ = FillMode::LEFT_TO_RIGHT;
    Color tint_under_{}, tint_progress_{}, tint_over_{};
};

}  // namespace engine
