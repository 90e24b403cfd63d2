#include "game/characters/player_aura.h"

#include "engine/render/canvas.h"

namespace game {

const engine::ClassInfo& PlayerAura::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("PlayerAura", &engine::Node2D::static_class_info());
        i.property("radius", &PlayerAura::get_radius, &PlayerAura::set_radius)
            .property("color", &PlayerAura::get_color, &PlayerAura::set_color);
        return i;
    }();
    return info;
}

void PlayerAura::draw(engine::Canvas& canvas) {
    // A faint fill, a brighter ring and a thin inner ring: a glow without a hard shadow under the feet.
    engine::Color fill = color_;
    fill.a *= 0.22;
    engine::Color ring = color_;
    ring.a *= 0.95;
    engine::Color inner = color_;
    inner.a *= 0.45;
    canvas.draw_circle({0, 0}, radius_, fill, true);
    canvas.draw_circle({0, 0}, radius_, ring, false, 9);
    canvas.draw_circle({0, 0}, radius_ * 0.72, inner, false, 3);
}

}  // namespace game
