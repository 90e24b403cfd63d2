/*
 * Supplies ice balls for the timer loop of AreaRainEffect, in two steps: make_drop arms the ball
 * and dropped limits its life.
 */
#include "game/abilities/ice_ground.h"

#include "game/abilities/skill_bullet.h"

namespace game {

std::unique_ptr<SkillBullet> IceGround::make_drop(const CharacterData& hero) {
    auto record = new_damage_record(&hero);
    record->set_frost_damage(hero.frost_damage() * FROST_SHARE);
    record->set_damage(hero.damage() * DAMAGE_SHARE);
    std::unique_ptr<SkillBullet> drop = build_skill_bullet(BULLET, record);
    // A failed build is passed on as null, which skips the tick.
    if (drop) drop->set_velocity(BALL_VELOCITY);
    return drop;
}

// Runs after the ball has joined the tree.
void IceGround::dropped(SkillBullet& drop) { drop.remove_after(BALL_LIFE_TIME); }

}  // namespace game
