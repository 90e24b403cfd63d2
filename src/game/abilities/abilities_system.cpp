// The skill effects (one scene each, named by the skill table) and their projectiles.
#include "engine/scene/node_classes.h"
#include "game/abilities/blood_dance.h"
#include "game/abilities/cast_on_critical.h"
#include "game/abilities/fire_ball.h"
#include "game/abilities/fire_ball_1.h"
#include "game/abilities/fire_ring.h"
#include "game/abilities/flaming_meteor.h"
#include "game/abilities/flaming_meteor_bullet.h"
#include "game/abilities/gold_shield.h"
#include "game/abilities/health_potion.h"
#include "game/abilities/ice_ball.h"
#include "game/abilities/ice_ground.h"
#include "game/abilities/ice_shot.h"
#include "game/abilities/light_rush.h"
#include "game/abilities/rush.h"
#include "game/abilities/whirl_wind.h"
#include "game/global/builder.h"
#include "game/global/game_systems.h"
#include "game/global/system_installer.h"

namespace game {

// Registers the twelve effects first and then the three projectiles, FireBall, FlamingMeteorBullet
// and IceBall. FireBall1 and FireBall are different classes: the first is the effect, the second
// the ball it expects as its child. The strings "FlamingMeteorBullet" and "IceBall" also appear as
// the BULLET constants of FlamingMeteor, IceGround and IceShot, so a change to one of them has to
// be made in both places.
void install_abilities_system(SystemInstaller& system) {
    engine::NodeClasses& classes = system.node_classes();
    classes.add<BloodDance>("BloodDance");
    classes.add<CastOnCritical>("CastOnCritical");
    classes.add<FireBall1>("FireBall1");
    classes.add<FireRing>("FireRing");
    classes.add<FlamingMeteor>("FlamingMeteor");
    classes.add<GoldShield>("GoldShield");
    classes.add<HealthPotion>("HealthPotion");
    classes.add<IceGround>("IceGround");
    classes.add<IceShot>("IceShot");
    classes.add<LightRush>("LightRush");
    classes.add<Rush>("Rush");
    classes.add<WhirlWind>("WhirlWind");
    classes.add<FireBall>("FireBall");
    classes.add<FlamingMeteorBullet>("FlamingMeteorBullet");
    classes.add<IceBall>("IceBall");
    // Adds the directory of ability prefabs to the catalogue; the lines above cover only the
    // classes.
    system.catalogue().add_directory(prefabs::ABILITIES_DIR);
}

}  // namespace game
