// TextureRect: a picture in a rectangle (icons, portraits, covers), stretched by a mode; at its natural size
// as its minimum unless `expand`. fit_picture() is the placement rule it shares with picture buttons.
#pragma once

#include <string>

#include "engine/render/canvas.h"
#include "engine/ui/control.h"

namespace engine {

enum class StretchMode { SCALE, KEEP, KEEP_CENTERED, KEEP_ASPECT, KEEP_ASPECT_CENTERED, KEEP_ASPECT_COVERED };
const char* stretch_mode_name(StretchMode mode);
bool parse_stretch_mode(std::string_view name, StretchMode& out);

// Where a picture of `natural` size goes in `area`; COVERED crops through options.source instead of spilling.
Rect2 fit_picture(Vec2 natural, const Rect2& area, StretchMode mode, TextureDraw& options);

class TextureRect : public Control {
public:
    TextureRect();

    static const ClassInfo& static_class_info();
    const ClassInfo& class_info() const override { return static_class_info(); }

    const std::string& get_texture() const { return texture_; }
    void set_texture(const std::string& path);
    StretchMode get_stretch_mode() const { return stretch_; }
    void set_stretch_mode(StretchMode mode) { stretch_ = mode; }
    // The picture no longer sets the minimum size (it fits whatever room it gets).
    bool is_expand() const { return expand_; }
    void set_expand(bool expand);
    bool is_flipped_h() const { return flip_h_; }
    void set_flip_h(bool flip) { flip_h_ = flip; }
    bool is_flipped_v() const { return flip_v_; }
    void set_flip_v(bool flip) { flip_v_ = flip; }

protected:
    Vec2 compute_minimum_size(Canvas& metrics) override;
    void draw_control(Canvas& canvas) override;

private:
    std::string get_stretch_text() const { return stretch_mode_name(stretch_); }
    void set_stretch_text(std::string name);

    std::string texture_;
    StretchMode stretch_ = StretchMode::KEEP_ASPECT_CENTERED;
    bool expand_ = false;
    bool flip_h_ = false;
    bool flip_v_ = false;
};

}  // namespace engine
