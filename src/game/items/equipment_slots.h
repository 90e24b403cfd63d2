// EquipmentSlots: the model of the equipment slots of the inventory page (the node `EquipmentSlots` of the world
// scene): one slot per EQUIPMENT_TYPE showing the item worn there or nothing. It takes the slot's side of an
// equip and a swap (the old item back to the bag, then off the hero, then the new one shown) and shows the worn
// items on load. The items are shared with the hero's record; the page draws the slots on `changed`.
#pragma once

#include <array>

#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "game/global/const.h"
#include "game/global/game_records.h"

namespace game {

class EquipmentSlots : public engine::Node {
public:
    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // A slot now shows another item or none.
    engine::Signal<EquipmentSlots, Const::EQUIPMENT_TYPE> changed;

    // What the slot of `type` shows; nullptr when empty or for a number outside the enumeration.
    InventoryItemPtr get_item(Const::EQUIPMENT_TYPE type) const;

    void ready() override;

private:
    using Slots = std::array<InventoryItemPtr, Const::member_count<Const::EQUIPMENT_TYPE>>;

    // False for a number outside the enumeration.
    bool show(Const::EQUIPMENT_TYPE type, InventoryItemPtr item);
    void on_equipment_up_ok(Const::EQUIPMENT_TYPE type, const InventoryItemPtr& item);
    void on_load_save();

    Slots slots_;
};

}  // namespace game
