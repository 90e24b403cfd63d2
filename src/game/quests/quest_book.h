// QuestBook: the quests of a slot, the chain quest of the home page's card and the daily quests of the daily-quest
// page. It owns the quest records, keeps them counting (each counts its own EventBus signal) and writes them whole
// under "quest_current_quest" and "every_day_quest_<id>". A service of the quests system; the card and the items
// only show what it holds and hand it the player's presses.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "game/records/quest_resource.h"

namespace game {

class EventBus;
class Master;
class TesselSaver;
class TimeManager;

class QuestBook : public engine::Object {
public:
    static constexpr const char* CURRENT_QUEST_KEY = "quest_current_quest";
    static constexpr std::string_view DAILY_QUEST_KEY_HEAD = "every_day_quest_";
    // The ids of the daily-quest page's items, in page order.
    static constexpr std::array<std::string_view, 3> DAILY_IDS{"1", "2", "3"};
    static constexpr std::int64_t FIRST_QUEST_ID = 5001;

    QuestBook(EventBus& bus, TesselSaver& saver, Master& master, TimeManager& time);

    // A world begins (its card is made): the chain from its first quest and no daily quests, until a slot's load
    // puts its own there (a new game has no load). Nothing is drawn here: a loaded slot would throw the draws away.
    void begin_world();

    static std::string daily_key(std::string_view id) { return std::string(DAILY_QUEST_KEY_HEAD) + std::string(id); }

    // --- the chain
    // Nothing before the slot is loaded.
    const QuestResourcePtr& current_quest() const { return current_; }
    // The last quest of the chain has been completed: the card shows the end and pays nothing more.
    bool chain_finished() const;
    // The card's button: a completable quest pays and the next one of the chain takes its place (the last stays,
    // done). False, with nothing paid, before the target or once done.
    bool complete_current();

    // --- the daily quests
    QuestResourcePtr daily_quest(std::string_view id) const;
    // The item's button: pays once, when the count has reached the target.
    bool complete_daily(std::string_view id);
    // Every item gets a new random quest.
    void renew_daily_quests();
    // Items without a quest get one: the first time the page is shown in a slot that has none.
    void ensure_daily_quests();

    // The card follows the chain; an item follows its id.
    engine::Signal<QuestBook> current_quest_changed;
    engine::Signal<QuestBook, std::string> daily_quest_changed;

private:
    void on_load_save();
    // A saved quest of the slot, nothing when the key is missing or holds no quest.
    QuestResourcePtr saved_quest(const std::string& key) const;
    void set_current_quest(QuestResourcePtr quest);
    void set_daily_quest(std::string_view id, QuestResourcePtr quest);
    // The quest after the current one: the first of the chain without one, else the next id of the table;
    // nothing at the end of the chain.
    QuestResourcePtr next_quest() const;

    EventBus& bus_;
    TesselSaver& saver_;
    Master& master_;
    TimeManager& time_;
    QuestResourcePtr current_;
    std::map<std::string, QuestResourcePtr, std::less<>> daily_;
};

}  // namespace game
