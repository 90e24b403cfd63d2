// ForgeTarget: what the forge page offers the item picker. The forge works on a deep copy of the chosen item
// (`current_item`) and writes an accepted result back into the instance that stays in the bag (`ture_item`).
// An interface only; the forge page implements it and owns itself.
#pragma once

#include "game/global/game_records.h"

namespace game {

class ForgeTarget {
public:
    virtual ~ForgeTarget() = default;
    virtual void set_current_item(InventoryItemPtr item) = 0;
    virtual void set_ture_item(InventoryItemPtr item) = 0;
};

}  // namespace game
