/*
 * Adds the three item record classes to the registry the caller passes in, and keeps no state
 * itself.
 */
#include "game/items/item_types.h"

#include "engine/core/record_types.h"
#include "game/items/affix_item.h"
#include "game/items/inventory.h"
#include "game/items/inventory_item.h"

namespace game {

void register_item_record_types(engine::RecordTypes& types) {
    types.add<AffixItem>();
    types.add<InventoryItem>();
    types.add<Inventory>();
}

}  // namespace game
