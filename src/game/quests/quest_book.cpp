#include "game/quests/quest_book.h"

#include <utility>

#include "engine/core/log.h"
#include "game/calendar/slot_day.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/global/tessel_saver.h"
#include "game/global/time_manager.h"

namespace game {

QuestBook::QuestBook(EventBus& bus, TesselSaver& saver, Master& master, TimeManager& time)
    : bus_(bus), saver_(saver), master_(master), time_(time) {
    bus_.load_save.connect(*this, [this] { on_load_save(); });
}

void QuestBook::begin_world() {
    set_current_quest(master_.get_quest_by_id(FIRST_QUEST_ID));
    for (std::string_view id : DAILY_IDS) set_daily_quest(id, nullptr);
}

// --- the chain

bool QuestBook::chain_finished() const { return current_ && current_->done && !next_quest(); }

bool QuestBook::complete_current() {
    if (!current_ || current_->done || !current_->can_complete()) return false;
    current_->complete();
    if (QuestResourcePtr next = next_quest()) {
        set_current_quest(std::move(next));
        return true;
    }
    // The end of the chain: the last quest stays, done, and its button pays no more.
    saver_.set_data(CURRENT_QUEST_KEY, current_);
    current_quest_changed.emit();
    return true;
}

QuestResourcePtr QuestBook::next_quest() const {
    if (!current_ || current_->id == 0) return master_.get_quest_by_id(FIRST_QUEST_ID);
    if (!master_.quests().contains(current_->id + 1)) return nullptr;
    return master_.get_quest_by_id(current_->id + 1);
}

void QuestBook::set_current_quest(QuestResourcePtr quest) {
    current_ = std::move(quest);
    // A load may hand back the very quest already held.
    if (current_ && !current_->value_changed.is_connected(*this)) {
        current_->value_changed.connect(*this, [this] { current_quest_changed.emit(); });
        current_->connect_signals();
    }
    saver_.set_data(CURRENT_QUEST_KEY, current_);
    current_quest_changed.emit();
}

// --- the daily quests

QuestResourcePtr QuestBook::daily_quest(std::string_view id) const {
    const auto it = daily_.find(id);
    return it == daily_.end() ? nullptr : it->second;
}

bool QuestBook::complete_daily(std::string_view id) {
    const QuestResourcePtr quest = daily_quest(id);
    if (!quest || quest->done || !quest->can_complete()) return false;
    quest->complete();
    saver_.set_data(daily_key(id), quest);
    daily_quest_changed.emit(std::string(id));
    return true;
}

void QuestBook::renew_daily_quests() {
    for (std::string_view id : DAILY_IDS) set_daily_quest(id, master_.get_random_quest());
}

void QuestBook::ensure_daily_quests() {
    for (std::string_view id : DAILY_IDS)
        if (!daily_quest(id)) set_daily_quest(id, master_.get_random_quest());
}

void QuestBook::set_daily_quest(std::string_view id, QuestResourcePtr quest) {
    const std::string name(id);
    daily_[name] = quest;
    if (quest && !quest->value_changed.is_connected(*this)) {
        QuestResource& q = *quest;
        q.value_changed.connect(*this, [this, name] { daily_quest_changed.emit(name); });
        // Every count at or past the target lights the button's dot again, until the reward is taken.
        q.can_completed.connect(*this, [this, &q] {
            if (!q.done) bus_.show_every_day_quest_red_point.emit();
        });
        q.connect_signals();
    }
    if (quest)
        saver_.set_data(daily_key(id), std::move(quest));
    else if (saver_.has_key(daily_key(id)))
        saver_.set_data(daily_key(id), engine::Variant());
    daily_quest_changed.emit(name);
}

// --- the slot

void QuestBook::on_load_save() {
    // An ascension starts the chain again; the daily quests stay.
    QuestResourcePtr chain = slot_just_ascended(saver_, master_) ? nullptr : saved_quest(CURRENT_QUEST_KEY);
    if (!chain) chain = master_.get_quest_by_id(FIRST_QUEST_ID);
    set_current_quest(std::move(chain));
    // A chain the tables have made longer since its last quest was completed goes on.
    if (current_ && current_->done)
        if (QuestResourcePtr next = next_quest()) set_current_quest(std::move(next));

    // Decided against the slot's own leave time: a clock set back renews nothing, one set forward renews once
    // (the leave time written afterwards never moves back).
    const bool renew = new_day_since_slot_left(saver_, master_, time_);
    for (std::string_view id : DAILY_IDS) {
        // A quest missing from the slot is drawn when the page is first shown.
        set_daily_quest(id, renew ? master_.get_random_quest() : saved_quest(daily_key(id)));
    }
    if (renew) engine::log_info("新的一天，每日任务已刷新");
}

QuestResourcePtr QuestBook::saved_quest(const std::string& key) const {
    if (!saver_.has_key(key)) return nullptr;
    QuestResourcePtr quest = saver_.get_data(key).as<QuestResource>();
    return quest && quest->id != 0 ? quest : nullptr;
}

}  // namespace game
