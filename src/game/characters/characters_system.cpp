// The hero, the enemies and the companions with their skins, and the humanoid rig they are drawn on.
#include "engine/scene/node_classes.h"
#include "game/characters/enemy.h"
#include "game/characters/friend.h"
#include "game/characters/friend_skin.h"
#include "game/characters/hero_save_checks.h"
#include "game/characters/other_enemy.h"
#include "game/characters/player.h"
#include "game/characters/player_aura.h"
#include "game/characters/player_display.h"
#include "game/characters/player_name_tag.h"
#include "game/characters/player_rig_view.h"
#include "game/global/builder.h"
#include "game/global/game_systems.h"
#include "game/global/system_installer.h"

namespace game {

void install_characters_system(SystemInstaller& system) {
    engine::NodeClasses& classes = system.node_classes();
    classes.add<Player>("Player");
    classes.add<PlayerDisplay>("PlayerDisplay");
    classes.add<PlayerAura>("PlayerAura");
    classes.add<PlayerRigView>("PlayerRigView");
    classes.add<PlayerNameTag>("PlayerNameTag");
    classes.add<Enemy>("Enemy");
    classes.add<OtherEnemy>("OtherEnemy");
    classes.add<Friend>("Friend");
    classes.add<FriendSkin>("FriendSkin");
    declare_hero_save_keys(system);

    PrefabCatalogue& catalogue = system.catalogue();
    catalogue.add_often_placed(prefabs::ENEMY);
    catalogue.add(prefabs::FRIEND);
    // The skins (the hero's prefabs sit beside the companions').
    catalogue.add_directory(Enemy::SKINS_DIR);
    catalogue.add_directory(Friend::SKINS_DIR);
    catalogue.add_directory("Scene/Perfabs/Rigs/");
}

}  // namespace game
