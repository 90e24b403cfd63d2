// Hit and hurt boxes, health, sight and attack range, the bow and the bullets.
#include "engine/scene/node_classes.h"
#include "game/combat/atk_range_component.h"
#include "game/combat/base_bullet.h"
#include "game/combat/bullet_component.h"
#include "game/combat/health_component.h"
#include "game/combat/hit_box_component.h"
#include "game/combat/hurt_box_component.h"
#include "game/combat/ranged_weapon_component.h"
#include "game/combat/vision_component.h"
#include "game/global/builder.h"
#include "game/global/game_systems.h"
#include "game/global/system_installer.h"

namespace game {

void install_combat_system(SystemInstaller& system) {
    engine::NodeClasses& classes = system.node_classes();
    classes.add<HitBoxComponent>("HitBoxComponent");
    classes.add<SimpleHitBoxComponent>("SimpleHitBoxComponent");
    classes.add<HurtBoxComponent>("HurtBoxComponent");
    classes.add<HealthComponent>("HealthComponent");
    classes.add<VisionComponent>("VisionComponent");
    classes.add<AtkRangeComponent>("AtkRangeComponent");
    classes.add<RangedWeaponComponent>("RangedWeaponComponent");
    classes.add<BulletComponent>("BulletComponent");
    classes.add<BaseBullet>("BaseBullet");
    // BaseBullet, the arrows and every bullet a skill or a companion names.
    system.catalogue().add_directory(prefabs::BULLETS_DIR);
}

}  // namespace game
