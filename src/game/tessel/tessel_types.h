// The stat, buff and ability records, so saves can build them by "$type" (the tessel system registers them; tests
// register them on a bare registry). The registry owns nothing of ours.
#pragma once

namespace engine {
class RecordTypes;
}  // namespace engine

namespace game {

// CharacterData, TesselComputeData, TesselBaseBuff, TesselAbility.
void register_tessel_types(engine::RecordTypes& types);

}  // namespace game
