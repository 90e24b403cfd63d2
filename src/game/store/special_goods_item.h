// SpecialGoodsItem: the shard shop's goods of the day, paid for by a rewarded offer (prefab
// "Scene/UI/SpecialGoodsItem"). It can be obtained once a day: Master.buyed_prime_access_today shows the sold-out
// cover and disables `BuyBtn` until a load on a later day. All such widgets share that one flag. An offer that
// ended without a reward keeps waiting, so the next reward still grants it. Owned by the shop's special list.
#pragma once

#include <string_view>

#include "engine/ui/control.h"
#include "game/rewards/goods.h"

namespace game {

class SpecialGoodsItem : public engine::Control {
public:
    static constexpr std::string_view SCENE = "Scene/UI/SpecialGoodsItem";
    static constexpr const char* COVER = "Assets/UI/Texture/PrimeAccessCover.png";
    static constexpr const char* SOLD_OUT_COVER = "Assets/UI/Texture/PrimeAccessSoldOutCover.png";
    static constexpr const char* BUY_TEXT = "观看赞助领取";
    static constexpr const char* SOLD_OUT_TEXT = "今日已领取";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    const GoodsPtr& get_goods() const { return goods_; }
    void set_goods(GoodsPtr goods);
    // An offer was asked for and its reward has not come yet.
    bool is_waiting() const { return waiting_; }

    // The cover and the button as the day's flag says.
    void update_ui();
    // The question, whose yes asks the advertisement service for an offer.
    void press_buy();

    void ready() override;

private:
    void on_reward();

    GoodsPtr goods_;
    bool waiting_ = false;
};

}  // namespace game
