// ShopItem: one goods of the shard shop's grid (prefab "Scene/UI/ShopItem"): the reward's icon `Icon`, the
// title `TitleLabel`, the price `CostLabel` and `BuyBtn`, which asks the goods to be bought. Owned by the grid.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/control.h"
#include "game/rewards/goods.h"

namespace game {

class ShopItem : public engine::Control {
public:
    static constexpr std::string_view SCENE = "Scene/UI/ShopItem";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    const GoodsPtr& get_goods() const { return goods_; }
    void set_goods(GoodsPtr goods);

    // "-100 金币": the price as stored (what buying adds) and the currency's name.
    static std::string cost_text(const Goods& goods);

    void ready() override;

private:
    void update_ui();

    GoodsPtr goods_;
};

}  // namespace game
