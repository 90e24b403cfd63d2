/*
 * Runs a timer-driven loop in which a subclass supplies the projectile through make_drop and may
 * finish it in dropped, while this class picks the point and hands over ownership.
 */
#include "game/abilities/area_rain_effect.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/services.h"
#include "engine/render/sprite_2d.h"
#include "engine/scene/timer.h"
#include "game/abilities/skill_bullet.h"

namespace game {

engine::Vec2 AreaRainEffect::random_point() const {
    const auto* area = dynamic_cast<const engine::Sprite2D*>(get_node("Area"));
    if (!area) return {0, 0};
    const engine::Vec2 size = area->get_texture_size();
    auto& random = engine::service<engine::Random>();
    const auto width = static_cast<std::int64_t>(std::floor(size.x * std::abs(area->get_scale().x)));
    const auto height = static_cast<std::int64_t>(std::floor(size.y));
    return {static_cast<double>(random.int_range(0, width)), static_cast<double>(random.int_range(0, height))};
}

void AreaRainEffect::ready() {
    place_at_hero();
    if (auto* timer = dynamic_cast<engine::Timer*>(get_node("Timer"))) {
        timer->timeout.connect(*this, [this] { drop_one(); });
        timer->start();
    }
}

void AreaRainEffect::drop_one() {
    const CharacterDataPtr output = hero_output();
    if (!output || is_queued_for_deletion()) return;
    std::unique_ptr<SkillBullet> drop = make_drop(*output);
    if (!drop) return;
    drop->set_position(random_point());
    // The position is set before this, so the drop enters the tree already at its point; dropped
    // then gets the live child.
    dropped(*add_child(std::move(drop)));
}

}  // namespace game
