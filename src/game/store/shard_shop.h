// ShardShop: the store's second tab. Every row of the shop table becomes goods: those paid for with a rewarded
// offer go to the special list `SpecialGoods`, the others (coins, shards) to the grid `GoodsGrid`, in table order.
// The lists are built again each time the store is shown. Owned by the store page.
#pragma once

#include "engine/ui/control.h"

namespace game {

class ShardShop : public engine::Control {
public:
    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    void update_ui();
};

}  // namespace game
