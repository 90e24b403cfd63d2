// Goods: a reward with a price, sold by the shard shop (coins, gacha-stone shards or a watched advertisement).
// A shared record built per shop row by Master.get_goods_by_info; the shop's widgets hold theirs.
// The price is stored negative: the amount a purchase adds to the balance (100 coins is -100).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/record.h"
#include "engine/core/signal.h"
#include "game/global/const.h"
#include "game/rewards/reward.h"

namespace game {

class Goods : public engine::RecordOf<Goods> {
public:
    // Today's advertisement limit in force.
    static constexpr std::int64_t MAX_AD_WATCH_COUNT = 999999999;

    // After a confirmed purchase, before update_ui.
    engine::Signal<Goods> buyed;

    std::string name;
    RewardPtr reward = std::make_shared<Reward>();
    Const::MONEY_TYPE cost_type = Const::MONEY_TYPE::NONE;
    std::int64_t cost = 0;

    static const engine::ClassInfo& static_class_info();

    // Checks the balance of the cost type: too little gives a tip and nothing else; enough opens the
    // confirmation whose payment pays and grants the reward. Other cost types do nothing. The balance is not
    // tested again on confirming.
    void try_to_buy();
    // The confirmation popup around `buy_event`: confirming runs it, then raises buyed and update_ui;
    // cancelling changes nothing.
    void show_buy_popup(std::function<void()> buy_event);
    // "金币", "神恩石碎片", "广告", or empty for other cost types.
    std::string get_cost_string() const;
};

using GoodsPtr = std::shared_ptr<Goods>;

}  // namespace game
