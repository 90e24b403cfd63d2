/*
 * Launches one ball and reacts to its hits through a callback. ready builds the ball with the
 * first-hit record and keeps a weak reference; on_ball_hit swaps in the weaker record, deals the
 * splash and schedules the removal. The ball belongs to the effect as a child, so the callback's
 * raw pointer to the effect goes with it.
 */
#include "game/abilities/ice_shot.h"

#include "engine/core/services.h"
#include "engine/physics/physics_body_2d.h"
#include "game/abilities/ice_ball.h"
#include "game/characters/player.h"
#include "game/global/builder.h"
#include "game/system/super_computer.h"

namespace game {

namespace {

// damage = share of the hero's output damage, frost_damage a fifth of that share on top.
CharacterDataPtr ice_record(const CharacterData* hero, double share) {
    // The share is split, not raised: damage 100 at share 2.4 gives a base of 240, stored as 192
    // damage and 48 frost. Without a hero both are 0.
    auto record = new_damage_record(hero);
    const double base = hero ? hero->damage() * share : 0;
    record->set_damage(base * (1 - IceShot::FROST_PART));
    record->set_frost_damage(base * IceShot::FROST_PART);
    return record;
}

}  // namespace

void IceShot::ready() {
    std::unique_ptr<SkillBullet> built = build_skill_bullet(BULLET, ice_record(hero_output().get(), FIRST_HIT_SHARE));
    auto* ball = dynamic_cast<IceBall*>(built.get());
    if (!ball) return;
    const Player* player = hero();
    const engine::Vec2 walking = player ? player->get_velocity() : engine::Vec2{0, 0};
    ball->set_velocity(walking == engine::Vec2{0, 0} ? STANDING_VELOCITY : walking * WALKING_SPEED_FACTOR);
    ball->hited_function = [this] { on_ball_hit(); };
    // The raw pointer stays valid after the move below, which only passes ownership to the tree.
    ball_ = ball;
    add_child(std::move(built));
}

void IceShot::on_ball_hit() {
    IceBall* ball = ball_.get();
    if (!ball) return;
    const CharacterDataPtr output = hero_output();
    // Replaced first, so later hits of the same ball carry the burst share.
    ball->set_damage_data(ice_record(output.get(), BURST_SHARE));
    if (std::unique_ptr<engine::Node> burst = engine::service<Builder>().build_a_sprite_vfx())
        ball->add_child(std::move(burst));
    // Without a hero record the burst still shows and the ball still expires, but there is no
    // splash.
    if (output) {
        for (engine::PhysicsBody2D* body : ball->get_enemys()) {
            const CharacterDataPtr target = body->get("output_data").as<CharacterData>();
            // Somebody already dead (or leaving the field) takes no splash.
            if (!target || target->hp() <= 0 || body->is_queued_for_deletion()) continue;
            // Uses the hero's output itself, not the ball's record, so BURST_SHARE does not apply
            // to the splash.
            SuperComputer::handle_damage(output, target);
        }
    }
    ball->remove_after(BURST_LIFE_TIME);
}

}  // namespace game
