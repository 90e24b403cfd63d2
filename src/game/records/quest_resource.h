// QuestResource: one quest, of the chain (quest table) or of the daily page (random-quest table): which game
// event it counts, the target and the reward. Built per call by Master.get_quest_by_id / get_random_quest;
// the quest panel and each daily item own theirs and save it whole (count and done included).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/record.h"
#include "engine/core/signal.h"
#include "game/data/enums.h"
#include "game/rewards/reward.h"

namespace game {

class QuestResource : public engine::RecordOf<QuestResource> {
public:
    // The quest tables' numbering.
    using QUEST_TYPE = Schema::QuestsEQuestType;

    // Every assignment of current_value raises value_changed, then can_completed when the count is at
    // least need_value (again on every further count).
    engine::Signal<QuestResource> value_changed;
    engine::Signal<QuestResource> can_completed;

    std::int64_t id = 0;  // 0: no quest
    std::string name;
    std::string desc;  // not shown
    QUEST_TYPE type = QUEST_TYPE::KILL_ENEMY;
    RewardPtr reward;  // none until a factory gives one
    std::int64_t need_value = 0;
    bool done = false;

    std::int64_t current_value() const { return current_value_; }
    void set_current_value(std::int64_t v);

    static const engine::ClassInfo& static_class_info();

    // Counts the EventBus signal(s) of the quest's type, unless already connected, then raises value_changed.
    // The connections belong to this quest and go with it; completing does not stop the count.
    void connect_signals();
    // One more counted event.
    void get_progres() { set_current_value(current_value_ + 1); }
    bool can_complete() const { return current_value_ >= need_value; }
    // Plays the popup sound, marks the quest done and grants its reward with the popup.
    void complete();

private:
    std::int64_t current_value_ = 0;
};

using QuestResourcePtr = std::shared_ptr<QuestResource>;

}  // namespace game
