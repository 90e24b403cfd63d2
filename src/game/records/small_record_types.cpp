/*
 * Enters the small record classes in the engine's type registry; a further record class that saves
 * must rebuild needs its own line in the function below.
 */
#include "game/records/small_record_types.h"

#include "engine/core/record_types.h"
#include "game/records/dungeon_data.h"
#include "game/records/friend_data.h"
#include "game/records/gacha_pool.h"
#include "game/records/memory.h"
#include "game/records/quest_resource.h"
#include "game/records/wheather_data.h"

namespace game {

void register_small_record_types(engine::RecordTypes& types) {
    types.add<FriendData>();
    types.add<GachaPool>();
    types.add<WheatherData>();
    types.add<Memory>();
    types.add<DungeonData>();
    types.add<QuestResource>();
}

}  // namespace game
