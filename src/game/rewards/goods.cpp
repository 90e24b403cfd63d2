/*
 * Sells one reward for coins, shards or a watched advertisement. try_to_buy tests the balance or
 * the daily count, then hands show_buy_popup a callback that pays and grants. Nothing is charged
 * until the player confirms, and by then this object may be gone, so the callbacks hold copies of
 * the reward and price and refer to it weakly.
 */
#include "game/rewards/goods.h"

#include "engine/core/object.h"
#include "engine/core/services.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"

namespace game {

const engine::ClassInfo& Goods::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("Goods");
        i.field("name", &Goods::name)
            .field("reward", &Goods::reward)
            .field("cost_type", &Goods::cost_type)
            .field("cost", &Goods::cost);
        return i;
    }();
    return info;
}

void Goods::try_to_buy() {
    Master& master = engine::service<Master>();
    EventBus& bus = engine::service<EventBus>();
    // The popup may outlive this object (the shop rebuilds its lists); the payment keeps what it needs.
    const RewardPtr prize = reward;
    const std::int64_t price = cost;
    // Holding the shared pointer by value keeps the reward alive as long as the popup's callback
    // exists.
    const auto grant = [prize] {
        if (prize) prize->get_reward(true);
    };
    switch (cost_type) {
        case Const::MONEY_TYPE::COIN:
            // The stored price is negative, so it is negated for the test: at -100, a balance of
            // 99 gives the tip and 100 goes on to the popup. Adding the same -100 later takes the
            // coins away.
            if (master.coins() < -price) {
                bus.new_tips.emit("金币不足");
                return;
            }
            show_buy_popup([&master, price, grant] {
                master.coins.add(price);
                grant();
            });
            return;
        case Const::MONEY_TYPE::GACHA_MONEY_PART:
            if (master.gacha_money_part() < -price) {
                bus.new_tips.emit("碎片不足");
                return;
            }
            show_buy_popup([&master, price, grant] {
                master.gacha_money_part.add(price);
                grant();
            });
            return;
        case Const::MONEY_TYPE::AD:
            if (master.today_watch_ad_count() >= MAX_AD_WATCH_COUNT) {
                bus.new_tips.emit("今日观看次数已达上限");
                return;
            }
            show_buy_popup([&master, grant] {
                // The count rises on confirming, so a cancelled popup uses up none of the day's
                // limit. `cost` plays no part in this payment.
                master.today_watch_ad_count.set(master.today_watch_ad_count() + 1);
                grant();
            });
            return;
        default:
            return;
    }
}

void Goods::show_buy_popup(std::function<void()> buy_event) {
    EventBus& bus = engine::service<EventBus>();
    const engine::WeakRef<Goods> self(this);
    auto confirm = [self, &bus, buy_event = std::move(buy_event)] {
        // Payment and grant run first, so listeners of buyed and update_ui find the new balance.
        // If the goods object is gone, buyed is skipped, but the purchase and update_ui still
        // happen.
        if (buy_event) buy_event();
        if (self) self->buyed.emit();
        bus.update_ui.emit();
    };
    bus.show_popup.emit("购买", "确定购买吗？将花费 " + std::to_string(cost) + " " + get_cost_string(), true,
                        std::move(confirm), [] {});
}

std::string Goods::get_cost_string() const {
    switch (cost_type) {
        case Const::MONEY_TYPE::COIN:
            return "金币";
        case Const::MONEY_TYPE::GACHA_MONEY_PART:
            return "神恩石碎片";
        case Const::MONEY_TYPE::AD:
            return "广告";
        default:
            return {};
    }
}

}  // namespace game
