// Sprite2D: a picture on the field or the interface, named by logical path ("Assets/Characters/Warrior/Head.png").
// Centred on the node or drawn from its corner, shifted by `offset`, mirrored by flip_h / flip_v (or by a
// negative scale), optionally showing only a region of the picture; scale, rotation, z and tint come from
// Node2D. Owned like any node.
#pragma once

#include <string>

#include "engine/render/rect2.h"
#include "engine/scene/node2d.h"

namespace engine {

class Sprite2D : public Node2D {
public:
    Sprite2D() = default;
    explicit Sprite2D(std::string name) : Node2D(std::move(name)) {}

    static const ClassInfo& static_class_info();
    const ClassInfo& class_info() const override { return static_class_info(); }

    const std::string& get_texture() const { return texture_; }
    void set_texture(const std::string& path) { texture_ = path; }
    bool is_centered() const { return centered_; }
    void set_centered(bool centered) { centered_ = centered; }
    Vec2 get_offset() const { return offset_; }
    void set_offset(Vec2 offset) { offset_ = offset; }
    bool is_flipped_h() const { return flip_h_; }
    void set_flip_h(bool flip) { flip_h_ = flip; }
    bool is_flipped_v() const { return flip_v_; }
    void set_flip_v(bool flip) { flip_v_ = flip; }
    bool is_region_enabled() const { return region_enabled_; }
    void set_region_enabled(bool enabled) { region_enabled_ = enabled; }
    const Rect2& get_region_rect() const { return region_rect_; }
    void set_region_rect(const Rect2& rect) { region_rect_ = rect; }
    // 0..1, how white the picture is drawn (hit flashes key it); the tint still applies.
    double get_flash() const { return flash_; }
    void set_flash(double flash) { flash_ = flash; }

    // The picture's own size (the placeholder's when it is missing); (0, 0) with no texture or no
    // TextureCache service.
    Vec2 get_texture_size() const;
    // The rectangle the sprite covers in its own coordinates.
    Rect2 get_rect() const { return rect_for(get_texture_size()); }

    void draw(Canvas& canvas) override;

private:
    Rect2 rect_for(Vec2 texture_size) const;

    std::string texture_;
    bool centered_ = true;
    Vec2 offset_{0, 0};
    bool flip_h_ = false;
    bool flip_v_ = false;
    bool region_enabled_ = false;
    Rect2 region_rect_;
    double flash_ = 0;
};

}  // namespace engine
