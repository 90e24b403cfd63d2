/*
 * Supplies the meteors for the timer loop of AreaRainEffect.
 */
#include "game/abilities/flaming_meteor.h"

#include "game/abilities/flaming_meteor_bullet.h"

namespace game {

std::unique_ptr<SkillBullet> FlamingMeteor::make_drop(const CharacterData& hero) {
    const double value = hero.fire_damage() * FIRE_SHARE;
    auto record = new_damage_record(&hero);
    record->set_fire_damage(record->fire_damage() + value);
    record->set_damage(hero.damage() * DAMAGE_SHARE);
    std::unique_ptr<SkillBullet> drop = build_skill_bullet(BULLET, record);
    // The cast yields null for a failed build too, and returning that null skips the tick. A hero
    // fire value of 50 stores 5 here.
    if (auto* meteor = dynamic_cast<FlamingMeteorBullet*>(drop.get())) meteor->set_damage(value);
    return drop;
}

}  // namespace game
