/*
 * Turns a sprite's picture, offset and region into one textured rectangle on the canvas and lists
 * its properties for the class registry. Both the size query and drawing go through rect_for();
 * they differ in where the picture's size comes from, the TextureCache service for the first and
 * the canvas for the second.
 */
#include "engine/render/sprite_2d.h"

#include "engine/core/services.h"
#include "engine/render/canvas.h"
#include "engine/render/texture_cache.h"

namespace engine {

const ClassInfo& Sprite2D::static_class_info() {
    static const ClassInfo info =
        std::move(ClassInfo("Sprite2D", &Node2D::static_class_info())
                      .property("texture", &Sprite2D::get_texture, &Sprite2D::set_texture)
                      .property("centered", &Sprite2D::is_centered, &Sprite2D::set_centered)
                      .property("offset", &Sprite2D::get_offset, &Sprite2D::set_offset)
                      .property("flip_h", &Sprite2D::is_flipped_h, &Sprite2D::set_flip_h)
                      .property("flip_v", &Sprite2D::is_flipped_v, &Sprite2D::set_flip_v)
                      .property("region_enabled", &Sprite2D::is_region_enabled, &Sprite2D::set_region_enabled)
                      .property("region_rect", &Sprite2D::get_region_rect, &Sprite2D::set_region_rect)
                      .property("flash", &Sprite2D::get_flash, &Sprite2D::set_flash)
                      .drawing_only_property()
                      .drawing_only_class());
    return info;
}

Vec2 Sprite2D::get_texture_size() const {
    if (texture_.empty() || !Services::exists()) return {0, 0};
    TextureCache* textures = Services::current().find<TextureCache>();
    return textures ? textures->natural_size(texture_) : Vec2{0, 0};
}

// An enabled region replaces the picture's size, so the sprite covers the region's extent.
// Centred, a 64 × 32 picture with offset (10, 0) gets its corner at (-22, -16); uncentred, at (10,
// 0).
Rect2 Sprite2D::rect_for(Vec2 texture_size) const {
    const Vec2 size = region_enabled_ ? region_rect_.size() : texture_size;
    const Vec2 corner = centered_ ? offset_ - size * 0.5 : offset_;
    return {corner.x, corner.y, size.x, size.y};
}

void Sprite2D::draw(Canvas& canvas) {
    if (texture_.empty()) return;
    const Rect2 rect = rect_for(canvas.texture_size(texture_));
    // An empty region, or a picture without a size, draws nothing.
    if (!rect.has_area()) return;
    TextureDraw options;
    if (region_enabled_) options.source = region_rect_;
    options.flip_h = flip_h_;
    options.flip_v = flip_v_;
    options.flash = flash_;
    canvas.draw_texture(texture_, rect, Color{}, options);
}

}  // namespace engine
