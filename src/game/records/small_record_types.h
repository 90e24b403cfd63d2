// Registration of the small records built from table rows (FriendData, GachaPool, WheatherData, Memory,
// DungeonData, QuestResource), so saves can build them again by "$type". Called once at start-up.
#pragma once

namespace engine {
class RecordTypes;
}

namespace game {

void register_small_record_types(engine::RecordTypes& types);

}  // namespace game
