// Helpers for the grids of item cells that the repository page and the forge's picker keep: one cell per unit of
// an inventory's capacity, and the inventory's items shown in order. The cells are children of the grid.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/control.h"
#include "game/items/inventory.h"
#include "game/ui/inventory/item_cell.h"

namespace game {

// Gives `grid` exactly `count` item cells in `press_mode` (new ones are added at the end, extra ones removed
// from the end) and returns them in order. `made` is called on each new cell before it joins the grid.
std::vector<ItemCell*> sync_item_cells(engine::Control& grid, std::int64_t count, const std::string& press_mode,
                                       const std::function<void(ItemCell&)>& made = {});

// Cell i shows item i of `inventory` while there is one; every other cell is emptied (all of them without one).
void show_items(const std::vector<ItemCell*>& cells, const Inventory* inventory);

// Whether this very instance is one of the inventory's items.
bool holds_item(const Inventory& inventory, const InventoryItemPtr& item);

}  // namespace game
