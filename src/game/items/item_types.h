// Registration of the item records (so saves can build them again by "$type"). Called once at start-up;
// the registry owns nothing of ours.
#pragma once

namespace engine {
class RecordTypes;
}

namespace game {

// AffixItem, InventoryItem, Inventory.
void register_item_record_types(engine::RecordTypes& types);

}  // namespace game
