/*
 * Hands the stat, compute, buff and ability record types to the registry given by the caller. It
 * keeps no state, so each registry needs its own call.
 */
#include "game/tessel/tessel_types.h"

#include "engine/core/record_types.h"
#include "game/resources/character_data.h"
#include "game/tessel/tessel_ability.h"
#include "game/tessel/tessel_base_buff.h"
#include "game/tessel/tessel_compute_data.h"

namespace game {

void register_tessel_types(engine::RecordTypes& types) {
    types.add<CharacterData>();
    types.add<TesselComputeData>();
    types.add<TesselBaseBuff>();
    types.add<TesselAbility>();
}

}  // namespace game
