// TextureButton: a button that is a picture (item cells, portraits, round icon buttons): one picture per state,
// falling back to the normal one. Without a pressed picture it sinks 4 px while pressed; without a hover picture
// it brightens on hover; disabled without its own picture it is greyed.
#pragma once

#include <string>

#include "engine/ui/base_button.h"
#include "engine/ui/texture_rect.h"

namespace engine {

class TextureButton : public BaseButton {
public:
    TextureButton() = default;

    static const ClassInfo& static_class_info();
    const ClassInfo& class_info() const override { return static_class_info(); }

    const std::string& get_texture_normal() const { return normal_; }
    void set_texture_normal(const std::string& path);
    const std::string& get_texture_pressed() const { return pressed_; }
    void set_texture_pressed(const std::string& path) { pressed_ = path; }
    const std::string& get_texture_hover() const { return hover_; }
    void set_texture_hover(const std::string& path) { hover_ = path; }
    const std::string& get_texture_disabled() const { return disabled_; }
    void set_texture_disabled(const std::string& path) { disabled_ = path; }
    // The normal picture no longer sets the minimum size.
    bool is_ignoring_texture_size() const { return ignore_size_; }
    void set_ignore_texture_size(bool ignore);
    StretchMode get_stretch_mode() const { return stretch_; }
    void set_stretch_mode(StretchMode mode) { stretch_ = mode; }
    bool is_flipped_h() const { return flip_h_; }
    void set_flip_h(bool flip) { flip_h_ = flip; }

protected:
    Vec2 compute_minimum_size(Canvas& metrics) override;
    void draw_control(Canvas& canvas) override;

private:
    std::string get_stretch_text() const { return stretch_mode_name(stretch_); }
    void set_stretch_text(std::string name);

    std::string normal_, pressed_, hover_, disabled_;
    bool ignore_size_ = false;
    StretchMode stretch_ = StretchMode::SCALE;
    bool flip_h_ = false;
};

}  // namespace engine
