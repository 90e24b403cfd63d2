// GachaRecord: one draw of the gacha as the pull history keeps it: when, from which pool, what it gave, and
// whether a companion already owned was turned into its memory token. Shared records held by GachaState's
// history list, oldest first.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/record.h"
#include "game/rewards/reward.h"

namespace game {

class GachaRecord : public engine::RecordOf<GachaRecord> {
public:
    GachaRecord() = default;
    GachaRecord(std::int64_t time, std::int64_t pool, Reward::REWARD_TYPE type, std::int64_t value, bool duplicate)
        : time(time), pool(pool), type(type), value(value), duplicate(duplicate) {}

    std::int64_t time = 0;  // unix seconds
    std::int64_t pool = 0;  // the gacha table's id
    Reward::REWARD_TYPE type = Reward::REWARD_TYPE::NONE;
    std::int64_t value = 0;  // the amount, or the companion's id
    bool duplicate = false;

    static const engine::ClassInfo& static_class_info();
};

using GachaRecordPtr = std::shared_ptr<GachaRecord>;

}  // namespace game
