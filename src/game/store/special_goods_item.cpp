/*
 * Gives out a goods in return for a rewarded offer. A press opens a question; its yes sets
 * waiting_ and calls the advertisement service, whose signal comes back to on_reward, which marks
 * the day as used, grants the prize and redraws. The day's flag is shared through Master, while
 * waiting_ belongs to one widget.
 */
#include "game/store/special_goods_item.h"

#include "engine/core/services.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/store/ad_service.h"
#include "game/ui/interface_click.h"
#include "game/ui/widgets/reward_item_ui.h"

namespace game {

const engine::ClassInfo& SpecialGoodsItem::static_class_info() {
    static const engine::ClassInfo info("SpecialGoodsItem", &engine::Control::static_class_info());
    return info;
}

void SpecialGoodsItem::ready() {
    if (auto* buy = get_node_as<engine::BaseButton>("%BuyBtn"))
        buy->pressed.connect(*this, [this] {
            play_interface_click();
            press_buy();
        });
    if (auto* ads = engine::Services::current().find<AdService>())
        ads->get_reward.connect(*this, [this] { on_reward(); });
    update_ui();
}

void SpecialGoodsItem::set_goods(GoodsPtr goods) {
    goods_ = std::move(goods);
    update_ui();
}

void SpecialGoodsItem::update_ui() {
    const bool sold_out = engine::service<Master>().buyed_prime_access_today();
    if (auto* cover = get_node_as<engine::TextureRect>("%Cover")) cover->set_texture(sold_out ? SOLD_OUT_COVER : COVER);
    if (auto* buy = get_node_as<engine::Button>("%BuyBtn")) {
        buy->set_disabled(sold_out);
        buy->set_text(sold_out ? SOLD_OUT_TEXT : BUY_TEXT);
    }
    // The cover and the button depend only on the day's flag, so they are drawn even before goods
    // are set.
    if (!goods_) return;
    if (auto* title = get_node_as<engine::Label>("%TitleLabel")) title->set_text(goods_->name);
    if (auto* prize = get_node_as<RewardItemUi>("%Reward"); prize && goods_->reward) prize->update_ui(*goods_->reward);
}

void SpecialGoodsItem::press_buy() {
    // The answer can come after this widget is gone, for instance when the shop has rebuilt its
    // lists, so the popup holds only a weak reference.
    const engine::WeakRef<SpecialGoodsItem> self(this);
    engine::service<EventBus>().show_popup.emit(
        "购买", "确定购买吗？需要观看一个广告", true,
        [self] {
            if (!self) return;
            // Set before the request, so that a reward emitted inside the call would already find
            // it waiting.
            self->waiting_ = true;
            if (auto* ads = engine::Services::current().find<AdService>()) ads->show_reward_video_ad();
        },
        [] {});
}

void SpecialGoodsItem::on_reward() {
    // The signal also arrives for offers asked for elsewhere; without a yes here it is ignored.
    if (!waiting_) return;
    waiting_ = false;
    engine::service<Master>().buyed_prime_access_today.set(true);
    if (goods_ && goods_->reward) goods_->reward->get_reward(true);
    update_ui();
}

}  // namespace game
