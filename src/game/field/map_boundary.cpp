#include "game/field/map_boundary.h"

#include "engine/physics/physics_body_2d.h"
#include "game/characters/player.h"
#include "game/combat/combat_layers.h"

namespace game {

MapBoundary::MapBoundary() {
    set_collision_layer(0);
    set_collision_mask(combat_layers::bit(combat_layers::HERO_BODY) | combat_layers::bit(combat_layers::ENEMY_BODY));
}

const engine::ClassInfo& MapBoundary::static_class_info() {
    static const engine::ClassInfo info("MapBoundary", &engine::Area2D::static_class_info());
    return info;
}

void MapBoundary::ready() {
    body_entered.connect(*this, [this](engine::PhysicsBody2D* body) { on_body_entered(body); });
}

void MapBoundary::on_body_entered(engine::PhysicsBody2D* body) {
    if (!body) return;
    if (body->is_in_group(Player::ENEMY_GROUP)) {
        body->queue_free();
        return;
    }
    // A hero in the middle of dying revives by its own sequence; a second revival would run it twice.
    if (auto* hero = dynamic_cast<Player*>(body); hero && !hero->get_die_sign()) hero->relife();
}

}  // namespace game
