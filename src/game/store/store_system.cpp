// The store page with its shard shop, the rewarded offers and the service that grants them.
#include <memory>

#include "engine/scene/node_classes.h"
#include "game/global/builder.h"
#include "game/global/game_systems.h"
#include "game/global/master.h"
#include "game/global/system_installer.h"
#include "game/store/ad_reward_btn.h"
#include "game/store/shard_shop.h"
#include "game/store/shop_item.h"
#include "game/store/special_goods_item.h"
#include "game/store/sponsor_ad_service.h"
#include "game/store/sponsor_panel.h"
#include "game/store/store_tab_slot.h"
#include "game/store/store_ui.h"
#include "game/ui/hud/hud_pages.h"

namespace game {

void install_store_system(SystemInstaller& system) {
    // Made before any node, so Master counts a reward before an offer grants it.
    system.add_service<AdService>([](engine::Services& services) -> std::unique_ptr<AdService> {
        auto ads = std::make_unique<SponsorAdService>();
        Master& master = services.get<Master>();
        ads->get_reward.connect(master, [&master] { master.on_ad_rewarded(); });
        return ads;
    });
    engine::NodeClasses& classes = system.node_classes();
    classes.add<StoreUi>("StoreUi");
    classes.add<StoreTabSlot>("StoreTabSlot");
    classes.add<ShardShop>("ShardShop");
    classes.add<ShopItem>("ShopItem");
    classes.add<SpecialGoodsItem>("SpecialGoodsItem");
    classes.add<AdRewardBtn>("AdRewardBtn");
    classes.add<SponsorPanel>("SponsorPanel");
    system.catalogue().add(
        {StoreUi::SCENE, ShopItem::SCENE, SpecialGoodsItem::SCENE, AdRewardBtn::SCENE, SponsorAdService::PANEL});
    system.pages().add(
        {.page = PAGE::STORE, .prefab = std::string(StoreUi::SCENE), .button = "StoreBtn", .label = "商店"});
}

}  // namespace game
