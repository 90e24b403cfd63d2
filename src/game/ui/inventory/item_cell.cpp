/*
 * Draws one item, or an empty cell, and turns a click into a tooltip request. set_item stores the
 * item and redraws at once; press picks the tooltip's form from the press mode, sends it over the
 * EventBus and then emits the cell's own signal for whoever holds the grid.
 */
#include "game/ui/inventory/item_cell.h"

#include <memory>

#include "engine/core/services.h"
#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/items/inventory_item.h"
#include "game/items/item_texts.h"
#include "game/resources/character_data.h"
#include "game/ui/interface_click.h"

namespace game {

namespace {

// What the hero wears for the item's kind, from the base record; nullptr when nothing.
InventoryItemPtr worn_item(Const::EQUIPMENT_TYPE type) {
    // Both a missing hero and a worn object that is not an InventoryItem give nullptr, so press
    // falls back to the plain tooltip.
    const CharacterDataPtr& hero = engine::service<Master>().player_data;
    return hero ? std::dynamic_pointer_cast<InventoryItem>(hero->quipment(type)) : nullptr;
}

}  // namespace

const engine::ClassInfo& ItemCell::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("ItemCell", &engine::Control::static_class_info());
        // As a property, the mode can be set from a scene file.
        i.property("press_mode", &ItemCell::get_press_mode, &ItemCell::set_press_mode);
        return i;
    }();
    return info;
}

void ItemCell::set_item(InventoryItemPtr item) {
    item_ = std::move(item);
    update_ui();
}

void ItemCell::clean() { set_item(nullptr); }

void ItemCell::update_ui() {
    // The quality background carries the corner mark, so quality never rests on colour alone.
    if (auto* background = get_node_as<engine::TextureRect>("%Background"))
        background->set_texture(item_ ? std::string(quality_background(item_->quality)) : EMPTY_BACKGROUND);
    if (auto* icon = get_node_as<engine::TextureRect>("%Icon")) icon->set_texture(item_ ? item_->texture_path : "");
    if (auto* label = get_node_as<engine::Label>("%NameLabel")) label->set_text(item_ ? item_->name : "");
}

// The mode is compared as exact text, so any value other than the two constants behaves like the
// bag's. There, an item whose kind the hero already wears goes out together with the worn one; an
// empty cell or an unworn kind uses the plain form. The flags are positional and must match the
// signal's parameter order.
void ItemCell::press() {
    play_interface_click();
    EventBus& bus = engine::service<EventBus>();
    if (press_mode_ == MODE_MOVE) {
        bus.change_item_tooltip_state.emit(item_, false, true);
    } else if (press_mode_ == MODE_DISPLAY) {
        bus.change_item_tooltip_state.emit(item_, false, false, true);
    } else if (InventoryItemPtr worn = item_ ? worn_item(item_->type) : nullptr) {
        // Beside what the hero wears of that kind, so the two can be compared.
        bus.change_item_tooltip_state.emit(item_, false, false, false, true, std::move(worn));
    } else {
        bus.change_item_tooltip_state.emit(item_);
    }
    // Emitted in every mode and for empty cells too, so listeners must expect nullptr.
    pressed.emit(item_);
}

void ItemCell::ready() {
    if (auto* button = get_node_as<engine::BaseButton>("%Button")) button->pressed.connect(*this, [this] { press(); });
    update_ui();
}

}  // namespace game
