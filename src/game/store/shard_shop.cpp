/*
 * Fills the two lists of the shard shop from the shop table. Both are emptied first, so repeated
 * calls leave no duplicates; each row then becomes goods, and the cost type picks the widget and
 * the list it goes to.
 */
#include "game/store/shard_shop.h"

#include <memory>

#include "engine/core/services.h"
#include "game/global/builder.h"
#include "game/global/master.h"
#include "game/store/shop_item.h"
#include "game/store/special_goods_item.h"

namespace game {

namespace {

void clear(engine::Control* list) {
    if (!list) return;
    while (list->get_child_count() > 0) list->remove_child(list->get_child(list->get_child_count() - 1));
}

// The goods are set while `node` still owns the widget; the list takes the node over afterwards. A
// prefab whose root is not a `Widget` adds nothing, and the node just built is dropped on return.
template <class Widget>
void add_widget(engine::Control* list, std::string_view scene, GoodsPtr goods) {
    if (!list) return;
    auto node = engine::service<Builder>().build(scene);
    auto* widget = dynamic_cast<Widget*>(node.get());
    if (!widget) return;
    widget->set_goods(std::move(goods));
    list->add_child(std::move(node));
}

}  // namespace

const engine::ClassInfo& ShardShop::static_class_info() {
    static const engine::ClassInfo info("ShardShop", &engine::Control::static_class_info());
    return info;
}

void ShardShop::update_ui() {
    auto* grid = get_node_as<engine::Control>("%GoodsGrid");
    auto* special = get_node_as<engine::Control>("%SpecialGoods");
    clear(grid);
    clear(special);
    const Master& master = engine::service<Master>();
    for (const auto& row : master.shops()) {
        GoodsPtr goods = master.get_goods_by_info(*row);
        // A row that yields no goods is skipped and the rest still get their widgets.
        if (!goods) continue;
        if (goods->cost_type == Const::MONEY_TYPE::AD)
            add_widget<SpecialGoodsItem>(special, SpecialGoodsItem::SCENE, std::move(goods));
        else
            add_widget<ShopItem>(grid, ShopItem::SCENE, std::move(goods));
    }
}

}  // namespace game
