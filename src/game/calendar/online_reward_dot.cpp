/*
 * Sets a panel's visibility from the book's any_claimable, once when ready and again at each
 * changed signal. The handler holds a reference to the book, so the service must outlive the
 * connection.
 */
#include "game/calendar/online_reward_dot.h"

#include "engine/core/services.h"
#include "game/calendar/online_reward_book.h"

namespace game {

const engine::ClassInfo& OnlineRewardDot::static_class_info() {
    static const engine::ClassInfo info("OnlineRewardDot", &engine::Panel::static_class_info());
    return info;
}

void OnlineRewardDot::ready() {
    OnlineRewardBook& book = engine::service<OnlineRewardBook>();
    book.changed.connect(*this, [this, &book] { set_visible(book.any_claimable()); });
    set_visible(book.any_claimable());
}

}  // namespace game
