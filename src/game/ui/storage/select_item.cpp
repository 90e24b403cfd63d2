#include "game/ui/storage/select_item.h"

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/ui/base_button.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/items/inventory.h"
#include "game/items/inventory_item.h"
#include "game/ui/interface_click.h"
#include "game/ui/storage/forge_target.h"
#include "game/ui/storage/item_grid.h"
#include "game/ui/widgets/title_bar.h"

namespace game {

const engine::ClassInfo& SelectItem::static_class_info() {
    static const engine::ClassInfo info("SelectItem", &PagePanel::static_class_info());
    return info;
}

ForgeTarget* SelectItem::get_forge_room() const {
    if (auto* forge = dynamic_cast<ForgeTarget*>(forge_room_.get())) return forge;
    for (engine::Node* node = get_parent(); node; node = node->get_parent())
        if (auto* forge = dynamic_cast<ForgeTarget*>(node)) return forge;
    return nullptr;
}

void SelectItem::ready() {
    cancel_event = [this] {
        play_interface_click();
        hide();
    };
    if (auto* bar = get_node_as<TitleBar>("%STitleBar")) {
        bar->set_title_text(TITLE);
        // Read at the press, so the forge may replace cancel_event after the picker was made.
        bar->cancel_callable = [this] {
            if (cancel_event) cancel_event();
        };
    }
    if (auto* yes = get_node_as<engine::BaseButton>("%SYesBtn")) yes->pressed.connect(*this, [this] { press_yes(); });
    refresh();
    visibility_changed.connect(*this, [this] { visibility_turned(); });
}

void SelectItem::refresh() {
    auto* grid = get_node_as<engine::Control>("%Items");
    if (!grid) return;
    const Inventory* bag = engine::service<Master>().player_inventory.get();
    // A bag loaded from a save may bring another capacity than the one the cells were made for.
    auto cells = sync_item_cells(*grid, bag ? bag->size : 0, ItemCell::MODE_DISPLAY, [this](ItemCell& cell) {
        cell.pressed.connect(*this, [this](InventoryItemPtr item) { selected_item_ = std::move(item); });
    });
    show_items(cells, bag);
}

void SelectItem::press_yes() {
    play_interface_click();
    if (!selected_item_) return;
    if (ForgeTarget* forge = get_forge_room()) {
        forge->set_current_item(selected_item_->copy());
        forge->set_ture_item(selected_item_);
    } else {
        engine::log_warn("选择装备: 没有锻造台接收 {}", selected_item_->name);
    }
    hide();
}

void SelectItem::visibility_turned() {
    if (is_visible_in_tree()) {
        // The bag may have changed since the last look; an old choice may no longer be in it.
        selected_item_.reset();
        refresh();
        return;
    }
    engine::service<EventBus>().change_item_tooltip_state.emit(nullptr);
}

}  // namespace game
