// Victory: the popup of a won dungeon (prefab "Scene/UI/Victory"): the boss beaten, the dungeon and its level,
// and the prize as a reward chip. A Popup, so it is modal and answered as every popup is; the dungeon page hands
// it to the HUD's modal queue when the boss falls. Owned by the node it is added to (the HUD).
#pragma once

#include <memory>
#include <string_view>

#include "game/ui/widgets/popup.h"

namespace game {

class DungeonData;

class Victory : public Popup {
public:
    static constexpr std::string_view SCENE = "Scene/UI/Victory";
    static constexpr const char* TITLE = "挑战成功";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // Filled in for the dungeon as it was won; nothing (logged) when the prefab is missing.
    static std::unique_ptr<Victory> make(const DungeonData& dungeon);
};

}  // namespace game
