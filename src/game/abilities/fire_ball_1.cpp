/*
 * Aims and arms a ball that is already a child of the effect, once, when the effect becomes ready.
 */
#include "game/abilities/fire_ball_1.h"

#include "engine/core/random.h"
#include "engine/core/services.h"
#include "game/abilities/fire_ball.h"
#include "game/characters/player.h"
#include "game/combat/projectile.h"

namespace game {

// A ball queued for deletion is still found by name, so it is reported as gone here.
FireBall* FireBall1::get_fire_ball() const {
    auto* ball = dynamic_cast<FireBall*>(get_node("FireBall"));
    return ball && !ball->is_queued_for_deletion() ? ball : nullptr;
}

void FireBall1::ready() {
    // Must come first: the direction below is measured from the effect's own position.
    place_at_hero();
    FireBall* ball = get_fire_ball();
    const Player* player = hero();
    if (!ball || !player) return;
    const CharacterDataPtr& output = player->get_output_data();
    auto record = new_damage_record(output.get());
    // An output damage of 100 gives 100 × 1.92 = 192.
    record->set_damage(output ? output->damage() * DAMAGE_SHARE : 0);
    ball->set_damage_data(record);

    const double speed = engine::service<engine::Random>().real_range(MIN_SPEED, MAX_SPEED);
    const engine::Node2D* target = player->get_closest_enemy();
    const engine::Vec2 direction =
        target ? projectile::unit_direction(get_global_position(), target->get_global_position())
               : engine::Vec2{static_cast<double>(player->get_facing()), 0};
    ball->set_velocity(direction * speed);
    // A zero direction leaves the ball at rest and has no angle to turn to, so its rotation stays.
    if (!(direction == engine::Vec2{0, 0})) ball->look_at(ball->get_global_position() + direction);
}

}  // namespace game
