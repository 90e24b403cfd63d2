/*
 * Enters both reward records in the type registry, which must happen before saves holding them are
 * loaded.
 */
#include "game/rewards/reward_types.h"

#include "engine/core/record_types.h"
#include "game/rewards/goods.h"
#include "game/rewards/reward.h"

namespace game {

void register_reward_record_types(engine::RecordTypes& types) {
    types.add<Reward>();
    types.add<Goods>();
}

}  // namespace game
