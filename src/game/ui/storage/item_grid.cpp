/*
 * Keeps a grid's cells in step with a capacity and fills them from an inventory. Callers first use
 * sync_item_cells() to get the cells in order, then hand that list to show_items(). The returned
 * pointers do not own the cells, so they hold only until a later sync removes some.
 */
#include "game/ui/storage/item_grid.h"

#include <algorithm>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "game/global/builder.h"
#include "game/items/inventory_item.h"

namespace game {

namespace {

std::vector<ItemCell*> cells_of(const engine::Control& grid) {
    std::vector<ItemCell*> cells;
    for (engine::Node* child : grid.get_children())
        if (auto* cell = dynamic_cast<ItemCell*>(child)) cells.push_back(cell);
    return cells;
}

}  // namespace

std::vector<ItemCell*> sync_item_cells(engine::Control& grid, std::int64_t count, const std::string& press_mode,
                                       const std::function<void(ItemCell&)>& made) {
    // A negative count is taken as 0 and empties the grid.
    const auto wanted = static_cast<std::size_t>(std::max<std::int64_t>(count, 0));
    std::vector<ItemCell*> cells = cells_of(grid);
    while (cells.size() > wanted) {
        grid.remove_child(cells.back());
        cells.pop_back();
    }
    Builder& builder = engine::service<Builder>();
    while (cells.size() < wanted) {
        std::unique_ptr<engine::Node> node = builder.build_a_inventory_item();
        auto* cell = dynamic_cast<ItemCell*>(node.get());
        if (!cell) {
            engine::log_error("物品格预制体无法创建，物品栏只有 {} 格", cells.size());
            // Stopping here avoids an endless loop when the prefab fails; the caller then gets
            // fewer cells than it asked for.
            break;
        }
        // Set before `made` runs, so that callback sees the mode and may still change it.
        cell->set_press_mode(press_mode);
        if (made) made(*cell);
        grid.add_child(std::move(node));
        cells.push_back(cell);
    }
    return cells;
}

void show_items(const std::vector<ItemCell*>& cells, const Inventory* inventory) {
    const std::vector<InventoryItemPtr> items = inventory ? inventory->item_list() : std::vector<InventoryItemPtr>{};
    // The cells set the limit: with 3 cells and 5 items the first three are shown, with 5 cells
    // and 3 items the last two are emptied.
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i]->set_item(i < items.size() ? items[i] : nullptr);
}

bool holds_item(const Inventory& inventory, const InventoryItemPtr& item) {
    if (!item || !inventory.items) return false;
    const auto& list = inventory.items->items;
    return std::any_of(list.begin(), list.end(),
                       [&](const engine::Variant& entry) { return entry.as_record() == item; });
}

}  // namespace game
