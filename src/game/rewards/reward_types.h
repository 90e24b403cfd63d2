// Registration of Reward and Goods, so saves (quests, pools) can build them again by "$type".
// Called once at start-up; the registry owns nothing of ours.
#pragma once

namespace engine {
class RecordTypes;
}

namespace game {

void register_reward_record_types(engine::RecordTypes& types);

}  // namespace game
