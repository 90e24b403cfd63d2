// Inventory: a list of items with a capacity, used for the hero's bag and for the repository. A shared record
// (saved under "inventory" and "repo"); it holds its items shared with whoever else refers to them.
// Changes are announced on EventBus.save_inventory, so the owners write their keys.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/record.h"
#include "game/global/game_records.h"

namespace game {

class Inventory : public engine::RecordOf<Inventory> {
public:
    static constexpr const char* ITEM_LIST_TYPE = "InventoryItem";

    engine::ListPtr items = engine::make_list({}, ITEM_LIST_TYPE);  // insertion order is display order
    std::int64_t size = 50;                                         // capacity

    static const engine::ClassInfo& static_class_info();

    // Appends and emits save_inventory; when the inventory is full (or the item null) nothing happens at all.
    void add_item(InventoryItemPtr item);
    // Removes the first entry that is this very instance and emits save_inventory, also when it was not there.
    void remove_item(const InventoryItemPtr& item);
    // Empties the list; emits nothing.
    void remove_all_item();

    // The entries that are InventoryItem records, in order.
    std::vector<InventoryItemPtr> item_list() const;
    std::int64_t count() const { return items ? static_cast<std::int64_t>(items->items.size()) : 0; }
    bool is_full() const { return count() >= size; }
};

using InventoryPtr = std::shared_ptr<Inventory>;

}  // namespace game
