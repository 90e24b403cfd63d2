// The quests: the chain quest's card on the battle screen and the daily-quest page, over the QuestBook.
#include <memory>

#include "engine/scene/node_classes.h"
#include "game/global/builder.h"
#include "game/global/event_bus.h"
#include "game/global/game_systems.h"
#include "game/global/master.h"
#include "game/global/system_installer.h"
#include "game/global/tessel_saver.h"
#include "game/global/time_manager.h"
#include "game/quests/claim_look.h"
#include "game/quests/every_day_quest_item.h"
#include "game/quests/quest_book.h"
#include "game/quests/quest_panel.h"
#include "game/ui/hud/hud_pages.h"

namespace game {

// Registers what the quests need before a world can use them: the book, its saved keys, the node
// classes, the scenes and the page's entry.
void install_quests_system(SystemInstaller& system) {
    // The book keeps these four services as references, so they must outlive it.
    system.add_service<QuestBook>([](engine::Services& services) {
        return std::make_unique<QuestBook>(services.get<EventBus>(), services.get<TesselSaver>(),
                                           services.get<Master>(), services.get<TimeManager>());
    });
    // The keys come from the same constants and daily_key that the book writes with, here
    // "every_day_quest_1" to "every_day_quest_3", so a new entry in DAILY_IDS is declared without
    // a change here.
    system.declare_saved_key(QuestBook::CURRENT_QUEST_KEY, TesselSaver::holds_record<QuestResource>());
    for (std::string_view id : QuestBook::DAILY_IDS)
        system.declare_saved_key(QuestBook::daily_key(id), TesselSaver::holds_record<QuestResource>());
    engine::NodeClasses& classes = system.node_classes();
    // Each name repeats the one in the class's static_class_info; change both together.
    classes.add<QuestPanel>("QuestPanel");
    classes.add<EveryDayQuestItem>("EveryDayQuestItem");
    classes.add<ClaimGlow>("ClaimGlow");
    system.catalogue().add({QuestPanel::SCENE, EveryDayQuestItem::SCENE, EVERY_DAY_QUEST_PAGE});
    // The prefab is the same constant the catalogue got above, so the page and the catalogue
    // cannot name different scenes.
    system.pages().add({.page = PAGE::EVERY_DAY_QUEST,
                        .prefab = std::string(EVERY_DAY_QUEST_PAGE),
                        .button = "EveryDayQuestBtn",
                        .label = "每日任务",
                        .clears = RedPoint::EVERY_DAY_QUEST});
}

}  // namespace game
