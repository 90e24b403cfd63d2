// The banner that names the dungeon or the floor the hero fights in.
#include "engine/scene/node_classes.h"
#include "game/challenges/challenge_banner.h"
#include "game/global/builder.h"
#include "game/global/game_systems.h"
#include "game/global/system_installer.h"

namespace game {

void install_challenges_system(SystemInstaller& system) {
    system.node_classes().add<ChallengeBanner>("ChallengeBanner");
    system.catalogue().add(ChallengeBanner::SCENE);
}

}  // namespace game
