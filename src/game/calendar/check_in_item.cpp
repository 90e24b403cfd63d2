/*
 * Draws one check-in day and hands its button press to the CheckInBook. Redraws come from ready,
 * the book's changed signal, a new current_day and a poll about once a second, and they all go
 * through update_ui, which reads the book afresh. A claim is therefore not drawn by get_reward
 * itself but comes back through the signal.
 */
#include "game/calendar/check_in_item.h"

#include <string>

#include "engine/core/services.h"
#include "engine/ui/base_button.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/calendar/check_in_book.h"
#include "game/global/time_manager.h"
#include "game/quests/claim_look.h"
#include "game/quests/reward_strip.h"
#include "game/ui/interface_click.h"

namespace game {

std::string wait_text(std::int64_t seconds) {
    // Both divisions round up, and hours start as soon as the minutes reach 60: 61 s gives 2
    // minutes, 3540 s gives 59 minutes, 3541 s gives 1 hour and 3661 s gives 2 hours.
    const std::int64_t minutes = (seconds + 59) / 60;
    if (minutes >= 60) return "还需 " + std::to_string((minutes + 59) / 60) + " 小时";
    return "还需 " + std::to_string(minutes) + " 分钟";
}

const engine::ClassInfo& CheckInItem::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("CheckInItem", &engine::Control::static_class_info());
        i.property("current_day", &CheckInItem::get_current_day, &CheckInItem::set_current_day);
        return i;
    }();
    return info;
}

void CheckInItem::set_current_day(std::int64_t day) {
    current_day_ = day;
    // Outside the tree only the number is kept; ready draws it later.
    if (is_inside_tree()) update_ui();
}

void CheckInItem::ready() {
    engine::service<CheckInBook>().changed.connect(*this, [this] { update_ui(); });
    if (auto* button = get_node_as<engine::BaseButton>("%ClaimBtn"))
        button->pressed.connect(*this, [this] { get_reward(); });
    update_ui();
}

void CheckInItem::process(double delta) {
    // A locked day may open while the page is shown.
    since_update_ += delta;
    // The time keeps adding up while the item is hidden, so after a second or more out of sight it
    // redraws in its first visible frame.
    if (since_update_ < 1 || !is_visible_in_tree()) return;
    since_update_ = 0;
    update_ui();
}

void CheckInItem::get_reward() {
    play_interface_click();
    engine::service<CheckInBook>().claim(static_cast<int>(current_day_));
}

void CheckInItem::update_ui() {
    const CheckInBook& book = engine::service<CheckInBook>();
    const int day = static_cast<int>(current_day_);
    if (auto* title = get_node_as<engine::Label>("%TitleLabel"))
        title->set_text("第 " + std::to_string(current_day_ + 1) + " 天");
    // Filled only while empty, so the redraw each second does not build the reward widgets again.
    // The day has to be set before the first draw that fills the strip.
    if (auto* strip = get_node_as<engine::Control>("%RewardStrip"); strip && strip->get_child_count() == 0)
        show_rewards(*strip, book.reward_list(day));
    const bool checked = book.checked(day);
    const bool claimable = book.claimable(day);
    if (auto* button = get_node_as<engine::BaseButton>("%ClaimBtn")) button->set_visible(!checked);
    if (auto* when = get_node_as<engine::Label>("%WhenLabel")) {
        const TimeResourcePtr target = book.target_time(day);
        // Zero without a target and negative once the day has come; the label is hidden in both
        // cases, so neither number is seen.
        const std::int64_t left =
            target ? target->unix_seconds - engine::service<TimeManager>().get_current_time_resource()->unix_seconds
                   : 0;
        when->set_visible(!checked && !claimable && target);
        when->set_text(wait_text(left));
    }
    show_claim_state(*this,
                     checked     ? ClaimState::CLAIMED
                     : claimable ? ClaimState::CLAIMABLE
                                 : ClaimState::LOCKED,
                     get_node_as<engine::Button>("%ClaimBtn"));
}

}  // namespace game
