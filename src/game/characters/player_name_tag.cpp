/*
 * Draws the hero's name as bold outlined text centred on the node, reading it from Master at each
 * draw. Size and colour are registered as properties, so the engine can reach them by name.
 */
#include "game/characters/player_name_tag.h"

#include "engine/core/services.h"
#include "engine/render/canvas.h"
#include "engine/text/text_style.h"
#include "game/global/master.h"

namespace game {

const engine::ClassInfo& PlayerNameTag::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("PlayerNameTag", &engine::Node2D::static_class_info());
        i.property("font_size", &PlayerNameTag::get_font_size, &PlayerNameTag::set_font_size)
            .property("color", &PlayerNameTag::get_color, &PlayerNameTag::set_color);
        return i;
    }();
    return info;
}

void PlayerNameTag::draw(engine::Canvas& canvas) {
    const std::string& name = engine::service<Master>().player_name();
    if (name.empty()) return;
    engine::TextStyle style;
    style.size = static_cast<int>(font_size_);
    style.weight = engine::FontWeight::BOLD;
    style.color = color_;
    style.effect = engine::TextEffect::OUTLINE;
    // A tenth of the font size, kept fractional by the cast: size 64 gives 6.4.
    style.effect_size = static_cast<double>(font_size_) / 10;
    style.align = engine::TextAlign::CENTER;
    // Centred on this node's point.
    const engine::Vec2 size = canvas.measure_text(name, style);
    // Text measuring 200 by 60 starts at (-100, -30).
    canvas.draw_text(name, style, {-size.x / 2, -size.y / 2, size.x, size.y});
}

}  // namespace game
