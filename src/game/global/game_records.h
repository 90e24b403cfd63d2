// Forward declarations of the game's shared records, for headers that only hand them on (EventBus).
// The records themselves are shared through std::shared_ptr; whoever holds the last pointer owns one.
#pragma once

#include <memory>

namespace game {

class InventoryItem;
class CharacterData;
class FriendData;
class DungeonData;
class TesselAbility;

using InventoryItemPtr = std::shared_ptr<InventoryItem>;
using CharacterDataPtr = std::shared_ptr<CharacterData>;
using FriendDataPtr = std::shared_ptr<FriendData>;
using DungeonDataPtr = std::shared_ptr<DungeonData>;
using TesselAbilityPtr = std::shared_ptr<TesselAbility>;

}  // namespace game
