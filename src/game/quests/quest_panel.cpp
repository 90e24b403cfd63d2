/*
 * Shows the QuestBook's chain quest as a card. Both the book's signal and a change of the player's
 * location lead to refresh, which reads the whole state anew, so no copy of the quest is kept
 * here. The button only asks the book to complete the quest; the redraw comes back through the
 * signal. The two progress helpers are shared with the daily items, so both kinds of quest show
 * the same text and fill.
 */
#include "game/quests/quest_panel.h"

#include <algorithm>

#include "engine/core/services.h"
#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/texture_rect.h"
#include "game/global/master.h"
#include "game/quests/claim_look.h"
#include "game/quests/quest_book.h"
#include "game/ui/interface_click.h"

namespace game {

namespace {

void set_text(const engine::Node& from, const char* path, const std::string& text) {
    if (auto* label = from.get_node_as<engine::Label>(path)) label->set_text(text);
}

}  // namespace

std::string quest_progress_text(const QuestResource& quest) {
    return std::to_string(quest.current_value()) + " / " + std::to_string(quest.need_value);
}

double quest_progress_percent(const QuestResource& quest) {
    // A target of zero or less counts as full, which also keeps the division below from dividing
    // by zero.
    if (quest.need_value <= 0) return 100.0;
    // The casts come before the division so the fraction is kept: 3 of 10 gives 30. A count past
    // the target, 12 of 10, gives 120 and is held at 100.
    return std::clamp(static_cast<double>(quest.current_value()) / static_cast<double>(quest.need_value) * 100.0, 0.0,
                      100.0);
}

const engine::ClassInfo& QuestPanel::static_class_info() {
    static const engine::ClassInfo info("QuestPanel", &engine::Control::static_class_info());
    return info;
}

void QuestPanel::ready() {
    // Made with each world, before its slot is loaded.
    engine::service<QuestBook>().begin_world();
    // Connected after begin_world, so the signals that call emits are not heard here; the refresh
    // at the end of ready draws the result.
    engine::service<QuestBook>().current_quest_changed.connect(*this, [this] { refresh(); });
    // A dungeon's or the tower's banner speaks for the field while the challenge lasts.
    Master& master = engine::service<Master>();
    master.field_changed.connect(*this, [this, &master](std::string_view field) {
        if (field == master.current_location.name()) refresh();
    });
    if (auto* button = get_node_as<engine::BaseButton>("%CompleteBtn"))
        button->pressed.connect(*this, [this] { complete_quest(); });
    refresh();
}

void QuestPanel::complete_quest() {
    play_interface_click();
    // The result can be ignored: a refused press changes nothing, and a paid one is announced by
    // current_quest_changed.
    engine::service<QuestBook>().complete_current();
}

void QuestPanel::refresh() {
    const QuestBook& book = engine::service<QuestBook>();
    const QuestResourcePtr& quest = book.current_quest();
    set_visible(quest && engine::service<Master>().current_location() == Const::LOCATIONS::WORLD);
    if (!quest) return;
    // Finished means done with no quest to follow. A quest that is done while another follows is
    // neither finished nor claimable, so it would show as locked until the next one takes its
    // place.
    const bool finished = book.chain_finished();
    set_text(*this, "%TitleLabel", finished ? CHAIN_DONE_TITLE : quest->name);
    set_text(*this, "%ProgressLabel", quest_progress_text(*quest));
    if (auto* bar = get_node_as<engine::ProgressBar>("%ProgressBar")) bar->set_value(quest_progress_percent(*quest));
    const RewardPtr& reward = quest->reward;
    set_text(*this, "%RewardLabel",
             reward
                 ? std::to_string(reward->reward_value) + " " + Reward::get_string(reward->type, reward->reward_value)
                 : std::string());
    if (auto* icon = get_node_as<engine::TextureRect>("%RewardIcon"))
        icon->set_texture(Reward::get_reward_icon_path(reward ? reward->type : Reward::REWARD_TYPE::NONE));
    const bool claimable = !quest->done && quest->can_complete();
    if (auto* button = get_node_as<engine::BaseButton>("%CompleteBtn")) {
        button->set_visible(!finished);
        button->set_disabled(!claimable);
    }
    show_claim_state(*this, finished ? ClaimState::CLAIMED : claimable ? ClaimState::CLAIMABLE : ClaimState::LOCKED);
}

}  // namespace game
