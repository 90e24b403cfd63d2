/*
 * Edits the item list in place and signals the bus so that the owner can save. A successful
 * add_item() and every remove_item() end in announce_change(); remove_all_item() does not, so its
 * caller has to arrange the save. Entries are Variants: item_list() leaves out those of another
 * type, while count() and is_full() count them too.
 */
#include "game/items/inventory.h"

#include <algorithm>

#include "engine/core/services.h"
#include "game/global/event_bus.h"
#include "game/items/inventory_item.h"

namespace game {

namespace {

// Records are built without a bus (saves, tests of the record alone); then there is nobody to tell.
void announce_change() {
    if (!engine::Services::exists()) return;
    if (EventBus* bus = engine::Services::current().find<EventBus>()) bus->save_inventory.emit();
}

}  // namespace

const engine::ClassInfo& Inventory::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("Inventory");
        i.field("items", &Inventory::items).field("size", &Inventory::size);
        return i;
    }();
    return info;
}

void Inventory::add_item(InventoryItemPtr item) {
    if (!item || is_full()) return;
    // A missing list counts as empty in is_full(), so it can get this far and is created here.
    if (!items) items = engine::make_list({}, ITEM_LIST_TYPE);
    items->items.emplace_back(std::move(item));
    announce_change();
}

void Inventory::remove_item(const InventoryItemPtr& item) {
    if (items && item) {
        auto& list = items->items;
        // Compares instances, not contents: of two items with equal fields only the one passed in
        // is removed.
        const auto it = std::find_if(list.begin(), list.end(),
                                     [&](const engine::Variant& entry) { return entry.as_record() == item; });
        if (it != list.end()) list.erase(it);
    }
    announce_change();
}

void Inventory::remove_all_item() {
    if (items) items->items.clear();
}

std::vector<InventoryItemPtr> Inventory::item_list() const {
    std::vector<InventoryItemPtr> out;
    if (!items) return out;
    out.reserve(items->items.size());
    for (const auto& entry : items->items)
        if (auto item = entry.as<InventoryItem>()) out.push_back(std::move(item));
    return out;
}

}  // namespace game
