/*
 * Shows one goods and passes a press of the buy button on to it. The goods may come before or
 * after the node is ready, since both set_goods and ready end in update_ui, which leaves
 * everything as it is while there are no goods.
 */
#include "game/store/shop_item.h"

#include "engine/text/number_format.h"
#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/ui/interface_click.h"

namespace game {

const engine::ClassInfo& ShopItem::static_class_info() {
    static const engine::ClassInfo info("ShopItem", &engine::Control::static_class_info());
    return info;
}

std::string ShopItem::cost_text(const Goods& goods) {
    return engine::format_big_number(static_cast<double>(goods.cost)) + " " + goods.get_cost_string();
}

void ShopItem::ready() {
    if (auto* buy = get_node_as<engine::BaseButton>("%BuyBtn"))
        buy->pressed.connect(*this, [this] {
            play_interface_click();
            // goods_ is read at the press, so goods set after ready are the ones bought.
            if (goods_) goods_->try_to_buy();
        });
    update_ui();
}

void ShopItem::set_goods(GoodsPtr goods) {
    goods_ = std::move(goods);
    update_ui();
}

void ShopItem::update_ui() {
    if (!goods_) return;
    // Goods without a reward take the icon path of REWARD_TYPE::NONE.
    if (auto* icon = get_node_as<engine::TextureRect>("%Icon"))
        icon->set_texture(
            Reward::get_reward_icon_path(goods_->reward ? goods_->reward->type : Reward::REWARD_TYPE::NONE));
    if (auto* title = get_node_as<engine::Label>("%TitleLabel")) title->set_text(goods_->name);
    if (auto* cost = get_node_as<engine::Label>("%CostLabel")) cost->set_text(cost_text(*goods_));
}

}  // namespace game
