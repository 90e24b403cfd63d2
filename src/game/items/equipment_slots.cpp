/*
 * Mirrors the worn items, one pointer per equipment type, by listening to the event bus. ready()
 * makes the connections; from then on equips, unequips and loads write a slot through show(),
 * which stores the pointer and emits `changed`. An equip over a worn item first sends the old one
 * through the bag and unequip signals, then shows the new one.
 */
#include "game/items/equipment_slots.h"

#include <cstddef>
#include <memory>

#include "engine/core/services.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/global/tessel_saver.h"
#include "game/items/bag_keeper.h"
#include "game/items/inventory_item.h"

namespace game {

namespace {

// The slot index of a type, or -1 outside the enumeration.
int index_of(Const::EQUIPMENT_TYPE type) {
    // Slot access by type goes through this check, so a number below 0 or past the last member
    // never indexes the array.
    const int i = static_cast<int>(type);
    return i >= 0 && i < static_cast<int>(Const::member_count<Const::EQUIPMENT_TYPE>) ? i : -1;
}

}  // namespace

const engine::ClassInfo& EquipmentSlots::static_class_info() {
    static const engine::ClassInfo info("EquipmentSlots", &engine::Node::static_class_info());
    return info;
}

InventoryItemPtr EquipmentSlots::get_item(Const::EQUIPMENT_TYPE type) const {
    const int i = index_of(type);
    return i < 0 ? nullptr : slots_[static_cast<std::size_t>(i)];
}

bool EquipmentSlots::show(Const::EQUIPMENT_TYPE type, InventoryItemPtr item) {
    const int i = index_of(type);
    if (i < 0) return false;
    slots_[static_cast<std::size_t>(i)] = std::move(item);
    changed.emit(type);
    return true;
}

void EquipmentSlots::ready() {
    EventBus& bus = engine::service<EventBus>();
    bus.equipment_up_ok.connect(
        *this, [this](Const::EQUIPMENT_TYPE type, InventoryItemPtr item) { on_equipment_up_ok(type, item); });
    bus.equipment_down_ok.connect(*this,
                                  [this](Const::EQUIPMENT_TYPE type, InventoryItemPtr, bool) { show(type, nullptr); });
    bus.load_save.connect(*this, [this] { on_load_save(); });
}

// The old item's whole unequip (back to the bag, buffs off, slot emptied) ends before the new one shows.
void EquipmentSlots::on_equipment_up_ok(Const::EQUIPMENT_TYPE type, const InventoryItemPtr& item) {
    if (index_of(type) < 0) return;
    EventBus& bus = engine::service<EventBus>();
    // `old` is a pointer of its own, so the item stays alive while the slot is cleared during
    // these signals.
    if (InventoryItemPtr old = get_item(type)) {
        bus.add_item.emit(old);
        bus.equipment_down.emit(type, old, false);
    }
    // Shown last: the equipment_down_ok handler sets the slot to nullptr and would wipe the new
    // item if it ran afterwards.
    show(type, item);
    bus.change_item_tooltip_state.emit(nullptr);
    bus.update_inventory.emit();
}

void EquipmentSlots::on_load_save() {
    if (stored_flyed_just_now(engine::service<TesselSaver>())) return;
    const CharacterDataPtr& hero = engine::service<Master>().player_data;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const auto type = static_cast<Const::EQUIPMENT_TYPE>(i);
        InventoryItemPtr worn = hero ? std::dynamic_pointer_cast<InventoryItem>(hero->quipment(type)) : nullptr;
        // Without a hero, or with no InventoryItem recorded for the type, the slot keeps what it
        // shows; `changed` is emitted either way.
        show(type, worn ? std::move(worn) : get_item(type));
    }
}

}  // namespace game
