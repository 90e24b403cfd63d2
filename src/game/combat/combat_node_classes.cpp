/*
 * Registers nine combat node types, each under a string equal to its class name.
 * install_combat_system adds the same nine itself, so a type added or renamed here has to be
 * changed there as well for the two lists to agree.
 */
#include "game/combat/combat_node_classes.h"

#include "engine/scene/node_classes.h"
#include "game/combat/atk_range_component.h"
#include "game/combat/base_bullet.h"
#include "game/combat/bullet_component.h"
#include "game/combat/health_component.h"
#include "game/combat/hit_box_component.h"
#include "game/combat/hurt_box_component.h"
#include "game/combat/ranged_weapon_component.h"
#include "game/combat/vision_component.h"

namespace game {

void register_combat_node_classes(engine::NodeClasses& classes) {
    classes.add<HitBoxComponent>("HitBoxComponent");
    // BulletComponent searches its children for this derived type, so a plain HitBoxComponent
    // under an arrow would not be found.
    classes.add<SimpleHitBoxComponent>("SimpleHitBoxComponent");
    classes.add<HurtBoxComponent>("HurtBoxComponent");
    classes.add<HealthComponent>("HealthComponent");
    classes.add<VisionComponent>("VisionComponent");
    classes.add<AtkRangeComponent>("AtkRangeComponent");
    classes.add<RangedWeaponComponent>("RangedWeaponComponent");
    classes.add<BulletComponent>("BulletComponent");
    classes.add<BaseBullet>("BaseBullet");
}

}  // namespace game
