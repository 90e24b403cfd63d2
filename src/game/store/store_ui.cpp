/*
 * Switches between the store's two tabs and has them redraw. The buttons go through select_tab,
 * which sets the container's tab and the look of both buttons together, so the two agree. The
 * current tab is not stored here: the container holds it.
 */
#include "game/store/store_ui.h"

#include "engine/ui/base_button.h"
#include "engine/ui/button.h"
#include "engine/ui/tab_container.h"
#include "game/store/shard_shop.h"
#include "game/store/store_tab_slot.h"
#include "game/ui/interface_click.h"
#include "game/ui/widgets/title_bar.h"

namespace game {

const engine::ClassInfo& StoreUi::static_class_info() {
    static const engine::ClassInfo info("StoreUi", &engine::Control::static_class_info());
    return info;
}

void StoreUi::ready() {
    if (auto* bar = get_node_as<TitleBar>("%TitleBar")) bar->set_title_text(TITLE);
    for (const auto& [button, tab] :
         {std::pair{"%SkillShopBtn", PAGE::SKILL_STORE}, {"%MoneyShopBtn", PAGE::SHARD_SHOP}})
        if (auto* press = get_node_as<engine::BaseButton>(button))
            press->pressed.connect(*this, [this, tab] {
                play_interface_click();
                select_tab(tab);
            });
    visibility_changed.connect(*this, [this] {
        // Hiding the page changes its visibility too, but needs no redraw.
        if (is_visible_in_tree()) update_ui();
    });
    // Opens on the skill store and gives both buttons their matching look from the start.
    select_tab(PAGE::SKILL_STORE);
}

StoreUi::PAGE StoreUi::get_current_tab() const {
    const auto* tabs = get_node_as<engine::TabContainer>("%Tabs");
    // The casts here and in select_tab need the values of PAGE to match the order of the
    // container's children: 0 is the skill store, 1 the shard shop. Without a container the answer
    // is SKILL_STORE.
    return tabs ? static_cast<PAGE>(tabs->get_current_tab()) : PAGE::SKILL_STORE;
}

void StoreUi::select_tab(PAGE tab) {
    if (auto* tabs = get_node_as<engine::TabContainer>("%Tabs")) tabs->set_current_tab(static_cast<int>(tab));
    // The chosen tab's button stands out in gold.
    for (const auto& [name, of] : {std::pair{"%SkillShopBtn", PAGE::SKILL_STORE}, {"%MoneyShopBtn", PAGE::SHARD_SHOP}})
        if (auto* button = get_node_as<engine::Button>(name))
            button->set_variant(of == tab ? engine::ButtonVariant::PRIMARY : engine::ButtonVariant::STANDARD);
}

void StoreUi::update_ui() {
    if (auto* slot = get_node_as<StoreTabSlot>("%SkillStore")) slot->update_ui();
    if (auto* shop = get_node_as<ShardShop>("%ShardShop")) shop->update_ui();
}

}  // namespace game
