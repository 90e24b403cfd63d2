// The calendar's rewards: the seven-day check-in page, the online-time rewards page and the daily free draw.
#include <memory>

#include "engine/scene/node_classes.h"
#include "game/calendar/check_in_book.h"
#include "game/calendar/check_in_item.h"
#include "game/calendar/check_in_page.h"
#include "game/calendar/every_day_reward.h"
#include "game/calendar/online_reward_book.h"
#include "game/calendar/online_reward_dot.h"
#include "game/calendar/online_reward_item.h"
#include "game/calendar/online_reward_page.h"
#include "game/global/builder.h"
#include "game/global/event_bus.h"
#include "game/global/game_systems.h"
#include "game/global/master.h"
#include "game/global/system_installer.h"
#include "game/global/tessel_saver.h"
#include "game/global/time_manager.h"
#include "game/ui/hud/hud_pages.h"

namespace game {

// Registers what the calendar needs with the installer: services, saved keys, node classes,
// prefabs and page entries. A new page has to be added to each of the groups it uses, since none
// is derived from another.
void install_calendar_system(SystemInstaller& system) {
    system.add_service<CheckInBook>([](engine::Services& services) {
        // The four dependencies are fetched when the factory runs, not when it is registered, so
        // they have to be obtainable by then.
        return std::make_unique<CheckInBook>(services.get<EventBus>(), services.get<TesselSaver>(),
                                             services.get<Master>(), services.get<TimeManager>());
    });
    system.add_service<OnlineRewardBook>([](engine::Services& services) {
        return std::make_unique<OnlineRewardBook>(services.get<EventBus>(), services.get<TesselSaver>(),
                                                  services.get<Master>(), services.get<TimeManager>());
    });
    // Days count from 0 to DAYS − 1, and each has two keys: one for a time record and one for a
    // checked flag. The kind declared for a key has to match what is stored under it.
    for (int day = 0; day < CheckInBook::DAYS; ++day) {
        system.declare_saved_key(CheckInBook::time_key(day), TesselSaver::holds_record<TimeResource>());
        system.declare_saved_key(CheckInBook::checked_key(day), TesselSaver::holds_kind(engine::VariantKind::BOOL));
    }
    engine::NodeClasses& classes = system.node_classes();
    classes.add<CheckInPage>("CheckInPage");
    classes.add<CheckInItem>("CheckInItem");
    classes.add<OnlineRewardItem>("OnlineRewardItem");
    classes.add<OnlineRewardPage>("OnlineRewardPage");
    // The dot is registered as a class only; unlike the other five types it adds no scene to the
    // catalogue below.
    classes.add<OnlineRewardDot>("OnlineRewardDot");
    classes.add<EveryDayReward>("EveryDayReward");
    system.catalogue().add({CheckInItem::SCENE, CheckInPage::SCENE, OnlineRewardItem::SCENE, OnlineRewardPage::SCENE,
                            EveryDayReward::SCENE});
    // Designated initialisers have to follow the order in which the struct declares its fields.
    // This entry names a red point to clear, while the online rewards entry leaves that field at
    // its default.
    system.pages().add({.page = PAGE::DAYS_CHICKIN,
                        .prefab = std::string(CheckInPage::SCENE),
                        .button = "7DaysCheckinBtn",
                        .label = "七日签到",
                        .clears = RedPoint::DAYS_CHECKIN});
    system.pages().add({.page = PAGE::ONLINE_REWARD,
                        .prefab = std::string(OnlineRewardPage::SCENE),
                        .button = "OnlineRewardBtn",
                        .label = "在线奖励"});
}

}  // namespace game
