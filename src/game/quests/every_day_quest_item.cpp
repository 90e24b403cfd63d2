/*
 * Draws one daily quest out of the QuestBook and hands the button's press back to it. A press
 * changes nothing on the item itself: the book emits daily_quest_changed, and the handler
 * connected in ready redraws the item if the id is its own.
 */
#include "game/quests/every_day_quest_item.h"

#include "engine/core/services.h"
#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "game/quests/claim_look.h"
#include "game/quests/quest_book.h"
#include "game/quests/quest_panel.h"
#include "game/quests/reward_strip.h"
#include "game/ui/interface_click.h"

namespace game {

const engine::ClassInfo& EveryDayQuestItem::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("EveryDayQuestItem", &engine::Control::static_class_info());
        i.property("id", &EveryDayQuestItem::get_id, &EveryDayQuestItem::set_id);
        return i;
    }();
    return info;
}

void EveryDayQuestItem::set_id(const std::string& id) {
    id_ = id;
    // Before the item is in the tree only the id is kept; ready draws it later.
    if (is_inside_tree()) refresh();
}

void EveryDayQuestItem::ready() {
    engine::service<QuestBook>().daily_quest_changed.connect(*this, [this](const std::string& id) {
        if (id == id_) refresh();
    });
    if (auto* button = get_node_as<engine::BaseButton>("%CheckBtn"))
        button->pressed.connect(*this, [this] { complete_quest(); });
    refresh();
}

void EveryDayQuestItem::process(double) {
    // One call fills each empty id of the page, and the book's signal then redraws the items. Once
    // this id has its quest the check fails, so the draw is not repeated on later frames.
    if (!engine::service<QuestBook>().daily_quest(id_) && is_visible_in_tree())
        engine::service<QuestBook>().ensure_daily_quests();
}

void EveryDayQuestItem::complete_quest() {
    play_interface_click();
    engine::service<QuestBook>().complete_daily(id_);
}

void EveryDayQuestItem::refresh() {
    const QuestResourcePtr quest = engine::service<QuestBook>().daily_quest(id_);
    if (!quest) return;  // drawn as soon as the page shows (process)
    // Compares the quest object, not its contents. A new count comes with the same object and
    // leaves the reward widgets alone; only another quest rebuilds them. The pointer is weak, so
    // the item does not keep a replaced quest alive.
    if (shown_quest_.lock() != quest) {
        shown_quest_ = quest;
        show_reward();
    }
    if (auto* title = get_node_as<engine::Label>("%TitleLabel")) title->set_text(quest->name);
    if (auto* progress = get_node_as<engine::Label>("%ProgressLabel"))
        progress->set_text(quest->done ? DONE_TEXT : quest_progress_text(*quest));
    if (auto* bar = get_node_as<engine::ProgressBar>("%ProgressBar")) bar->set_value(quest_progress_percent(*quest));
    const bool claimable = !quest->done && quest->can_complete();
    if (auto* button = get_node_as<engine::BaseButton>("%CheckBtn")) {
        button->set_visible(!quest->done);
        button->set_disabled(!claimable);
    }
    show_claim_state(*this, quest->done ? ClaimState::CLAIMED : claimable ? ClaimState::CLAIMABLE : ClaimState::LOCKED);
}

void EveryDayQuestItem::show_reward() {
    auto* strip = get_node_as<engine::Control>("%RewardStrip");
    const QuestResourcePtr quest = engine::service<QuestBook>().daily_quest(id_);
    // A quest without a reward still empties the strip, because show_rewards clears the old
    // widgets first and skips null entries.
    if (strip && quest) show_rewards(*strip, {quest->reward});
}

}  // namespace game
