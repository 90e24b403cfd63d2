// The companion roster: the line-up and the grant of companions (FriendsState), the roster page with its deploy
// slots, grid and picker, the upgrade panel and its level-up panel.
#include <memory>

#include "engine/scene/node_classes.h"
#include "game/friends/friend_item_ui.h"
#include "game/friends/friend_panel.h"
#include "game/friends/friends.h"
#include "game/friends/friends_inventory.h"
#include "game/friends/friends_item.h"
#include "game/friends/friends_state.h"
#include "game/friends/level_up_panel.h"
#include "game/friends/select_friend_item.h"
#include "game/global/builder.h"
#include "game/global/event_bus.h"
#include "game/global/game_systems.h"
#include "game/global/master.h"
#include "game/global/system_installer.h"
#include "game/ui/hud/hud_pages.h"

namespace game {

// Hooks the feature into the game: its service, its node classes, its prefabs and its HUD page.
void install_friends_system(SystemInstaller& system) {
    // The factory takes its three dependencies from the registry when it runs, so they have to be
    // obtainable there by then.
    system.add_service<FriendsState>([](engine::Services& services) {
        return std::make_unique<FriendsState>(services.get<EventBus>(), services.get<TesselSaver>(),
                                              services.get<Master>());
    });
    // The names registered for FriendsItem, SelectFriendItem and LevelUpPanel are the same strings
    // their ClassInfo carries; keep the two in step when renaming one.
    engine::NodeClasses& classes = system.node_classes();
    classes.add<Friends>("Friends");
    classes.add<FriendsItem>("FriendsItem");
    classes.add<FriendsInventory>("FriendsInventory");
    classes.add<SelectFriendItem>("SelectFriendItem");
    classes.add<FriendItemUi>("FriendItemUi");
    classes.add<FriendPanel>("FriendPanel");
    classes.add<LevelUpPanel>("LevelUpPanel");
    // FriendsInventory is registered as a class above but has no prefab here, as it is a node
    // within the roster page's scene.
    system.catalogue().add({Friends::SCENE, Friends::CARD, FriendPanel::SCENE, FriendsItem::SCENE,
                            SelectFriendItem::SCENE, LevelUpPanel::SCENE});
    system.pages().add(
        {.page = PAGE::FRIENDS, .prefab = std::string(Friends::SCENE), .button = "FriendsBtn", .label = "伙伴"});
}

}  // namespace game
