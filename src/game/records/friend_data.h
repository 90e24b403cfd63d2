// FriendData: one companion as the roster, the gacha and the field use it: its table identity, its stat block
// and its upgrade progress (memories and weapon-book ranks). Shared records: Master.friends_inventory owns
// the companions won, keyed by id; the field's companions refer to the same objects.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/record.h"
#include "game/global/const.h"
#include "game/resources/character_data.h"

namespace game {

class FriendData : public engine::RecordOf<FriendData> {
public:
    static constexpr std::int64_t MAX_MEMORY = 6;
    static constexpr std::int64_t MAX_PRO = 3;

    std::string name;
    std::int64_t id = 0;
    Const::FRIEND_QUALITY quality = Const::FRIEND_QUALITY::N;
    std::string icon_path;
    std::string skin_name;
    CharacterDataPtr character_data = std::make_shared<CharacterData>();
    Const::MONEY_TYPE need_pole = Const::MONEY_TYPE::BOOK_AXE;  // the weapon book its upgrades take

    std::int64_t memory() const { return memory_; }
    void set_memory(std::int64_t v) { memory_ = std::min(v, MAX_MEMORY); }
    std::int64_t pro() const { return pro_; }
    void set_pro(std::int64_t v) { pro_ = std::min(v, MAX_PRO); }

    static const engine::ClassInfo& static_class_info();

private:
    std::int64_t memory_ = 0;  // at most 6
    std::int64_t pro_ = 0;     // at most 3
};

using FriendDataPtr = std::shared_ptr<FriendData>;

}  // namespace game
