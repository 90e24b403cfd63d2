// The ranking page, its rows and the slot's id on the leaderboard.
#include <memory>

#include "engine/scene/node_classes.h"
#include "game/global/builder.h"
#include "game/global/game_systems.h"
#include "game/global/system_installer.h"
#include "game/global/tessel_saver.h"
#include "game/ranking/ranking_identity.h"
#include "game/ranking/ranking_list.h"
#include "game/ranking/ranking_list_item.h"
#include "game/ui/hud/hud_pages.h"

namespace game {

// Makes the ranking page known to the game: its service, its two node classes, its two prefabs and
// its HUD button.
void install_ranking_system(SystemInstaller& system) {
    // The factory takes TesselSaver from the container when it runs, so that service has to be
    // obtainable by then.
    system.add_service<RankingIdentity>(
        [](engine::Services& services) { return std::make_unique<RankingIdentity>(services.get<TesselSaver>()); });
    system.node_classes().add<RankingList>("RankingList");
    system.node_classes().add<RankingListItem>("RankingListItem");
    system.catalogue().add({RankingList::SCENE, RankingListItem::SCENE});
    // The page and the catalogue entry above use the same SCENE constant, so a moved prefab is
    // changed in one place.
    system.pages().add({.page = PAGE::RANKING_LIST,
                        .prefab = std::string(RankingList::SCENE),
                        .button = "RankingListBtn",
                        .label = "排行"});
}

}  // namespace game
