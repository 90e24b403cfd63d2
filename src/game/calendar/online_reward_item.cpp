/*
 * Draws one row of the online rewards and hands its button press to the OnlineRewardBook. set_id
 * chooses the row and fills the reward strip; update_ui redraws the rest from the book, at ready,
 * after set_id and at each changed signal. No timer is needed, as the book also signals when whole
 * seconds of play are added, and a claim is shown through the same signal.
 */
#include "game/calendar/online_reward_item.h"

#include <algorithm>
#include <string>

#include "engine/core/services.h"
#include "engine/ui/base_button.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "game/calendar/check_in_item.h"
#include "game/calendar/online_reward_book.h"
#include "game/quests/claim_look.h"
#include "game/quests/reward_strip.h"
#include "game/ui/interface_click.h"

namespace game {

const engine::ClassInfo& OnlineRewardItem::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("OnlineRewardItem", &engine::Control::static_class_info());
        i.property("id", &OnlineRewardItem::get_id, &OnlineRewardItem::set_id);
        return i;
    }();
    return info;
}

void OnlineRewardItem::set_id(std::int64_t id) {
    id_ = id;
    // The strip is filled here and not in update_ui, which runs again with every second played.
    if (auto* strip = get_node_as<engine::Control>("%RewardStrip"))
        show_rewards(*strip, engine::service<OnlineRewardBook>().reward_list(id_));
    // The page adds the item to its list before giving it an id, so a draw made by ready may still
    // have been for the default id 0.
    update_ui();
}

void OnlineRewardItem::ready() {
    engine::service<OnlineRewardBook>().changed.connect(*this, [this] { update_ui(); });
    if (auto* button = get_node_as<engine::BaseButton>("%ClaimBtn"))
        button->pressed.connect(*this, [this] { get_reward(); });
    update_ui();
}

void OnlineRewardItem::get_reward() {
    play_interface_click();
    engine::service<OnlineRewardBook>().claim(id_);
}

void OnlineRewardItem::update_ui() {
    const OnlineRewardBook& book = engine::service<OnlineRewardBook>();
    const std::int64_t need = book.need_time(id_);
    if (auto* title = get_node_as<engine::Label>("%TitleLabel"))
        title->set_text("在线 " + std::to_string(need / 60) + " 分钟");
    const bool claimed = book.claimed(id_);
    const bool claimable = book.claimable(id_);
    // With a need of 600, 150 s played gives 25, and 900 s is capped at 100. A need of 0 shows a
    // full bar and avoids dividing by zero.
    if (auto* bar = get_node_as<engine::ProgressBar>("%ProgressBar"))
        bar->set_value(
            need > 0 ? std::min(100.0, static_cast<double>(book.played_seconds()) * 100.0 / static_cast<double>(need))
                     : 100.0);
    // Claimed is tested first, then claimable, so a wait is shown only for a locked row: 450 s
    // left reads as 8 minutes.
    if (auto* when = get_node_as<engine::Label>("%WhenLabel"))
        when->set_text(claimed ? "今日已领取" : claimable ? "可以领取" : wait_text(book.seconds_left(id_)));
    if (auto* button = get_node_as<engine::BaseButton>("%ClaimBtn")) button->set_visible(!claimed);
    show_claim_state(*this,
                     claimed     ? ClaimState::CLAIMED
                     : claimable ? ClaimState::CLAIMABLE
                                 : ClaimState::LOCKED,
                     get_node_as<engine::Button>("%ClaimBtn"));
}

}  // namespace game
