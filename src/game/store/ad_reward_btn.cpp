/*
 * Moves a button from START to END at intervals and gives a random prize from the base gacha pool
 * for an ad watched through it. passes() runs the crossings as a coroutine, apart from the press.
 * A press opens a popup; confirming it sets waiting_ and asks for the ad, and the ad service's
 * reward signal then leads to on_reward().
 */
#include "game/store/ad_reward_btn.h"

#include "engine/core/random.h"
#include "engine/core/services.h"
#include "engine/scene/tween.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/records/gacha_pool.h"
#include "game/rewards/goods.h"
#include "game/store/ad_service.h"
#include "game/ui/interface_click.h"

namespace game {

const engine::ClassInfo& AdRewardBtn::static_class_info() {
    static const engine::ClassInfo info("AdRewardBtn", &engine::Button::static_class_info());
    return info;
}

void AdRewardBtn::ready() {
    pressed.connect(*this, [this] {
        play_interface_click();
        press();
    });
    if (auto* ads = engine::Services::current().find<AdService>())
        ads->get_reward.connect(*this, [this] { on_reward(); });
    hide();
    start(passes());
}

engine::Task AdRewardBtn::passes() {
    const Master& master = engine::service<Master>();
    // The count is read again before each crossing, so reaching the limit ends the loop after the
    // pass under way. Only ready() starts it.
    while (master.today_watch_ad_count() < Goods::MAX_AD_WATCH_COUNT) {
        set_position(START);
        show();
        auto cross = create_tween();
        cross->tween_property(*this, "position", END, CROSS_SECONDS);
        co_await cross->finished;
        hide();
        set_position(START);
        co_await wait(AWAY_SECONDS);
    }
}

void AdRewardBtn::press() {
    // The popup's callbacks may run after the button is gone, so they hold a weak reference and
    // test it first.
    const engine::WeakRef<AdRewardBtn> self(this);
    engine::service<EventBus>().show_popup.emit(
        "神秘奖励", "要观看广告获得神秘奖励吗?", true,
        [self] {
            if (!self) return;
            // Set before the ad is asked for, so that a reward signalled during that call is still
            // accepted.
            self->waiting_ = true;
            if (auto* ads = engine::Services::current().find<AdService>()) ads->show_reward_video_ad();
        },
        [self] {
            if (self) self->hide();
        });
}

void AdRewardBtn::on_reward() {
    // A reward this button did not ask for is ignored, and clearing the mark lets one confirmation
    // pay at most once.
    if (!waiting_) return;
    waiting_ = false;
    const auto pool = engine::service<Master>().get_base_gacha_pool();
    if (!pool) return;
    const std::vector<RewardPtr> rewards = pool->rewards();
    // A null pick and a null entry both end without a prize.
    if (const RewardPtr* prize = engine::service<engine::Random>().pick(rewards); prize && *prize)
        (*prize)->get_reward(true);
}

}  // namespace game
