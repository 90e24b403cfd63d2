// Memory: how many memories the player holds for one companion (won from duplicate gacha draws and rewards,
// spent on the companion's upgrade). Shared records kept by Master.memorys under the companion's id.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/record.h"

namespace game {

class Memory : public engine::RecordOf<Memory> {
public:
    Memory() = default;
    explicit Memory(std::int64_t target_id, std::int64_t num = 0) : target_id(target_id), num(num) {}

    std::int64_t target_id = 0;  // a companion id
    std::int64_t num = 0;

    static const engine::ClassInfo& static_class_info();
};

using MemoryPtr = std::shared_ptr<Memory>;

}  // namespace game
