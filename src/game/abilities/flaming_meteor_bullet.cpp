/*
 * Gives a meteor its fixed lifetime and passes its fire value to the hit box.
 */
#include "game/abilities/flaming_meteor_bullet.h"

#include "game/combat/hit_box_component.h"

namespace game {

void FlamingMeteorBullet::set_damage(double value) {
    if (SimpleHitBoxComponent* hit_box = get_hit_box()) hit_box->set_damage(value);
}

void FlamingMeteorBullet::enter_tree() {
    SkillBullet::enter_tree();
    // Entering the tree again must not schedule a second removal.
    if (launched_) return;
    launched_ = true;
    remove_after(LIFE_TIME);
}

}  // namespace game
