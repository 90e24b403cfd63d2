// PlayerNameTag: the hero's name over its head on the field, in gold with a dark outline, so the eye tells the
// hero from the crowd at once. It reads Master.player_name whenever it is drawn, so a new name shows at once.
// Owned by the hero.
#pragma once

#include <cstdint>

#include "engine/scene/color.h"
#include "engine/scene/node2d.h"

namespace game {

class PlayerNameTag : public engine::Node2D {
public:
    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // In field units: the camera's zoom scales it like everything on the field.
    std::int64_t get_font_size() const { return font_size_; }
    void set_font_size(std::int64_t size) { font_size_ = size > 0 ? size : font_size_; }
    engine::Color get_color() const { return color_; }
    void set_color(engine::Color color) { color_ = color; }

    void draw(engine::Canvas& canvas) override;

private:
    std::int64_t font_size_ = 64;
    engine::Color color_{0.878, 0.761, 0.353, 1};  // the palette's bright gold
};

}  // namespace game
