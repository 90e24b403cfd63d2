// DungeonItemUi: one dungeon of the dungeon page's list (prefab "Scene/UI/DungeonItemUi"): its picture, boss,
// name, ticket and reward, and a button that opens it in the page's info panel. It shares its dungeon with the
// panel but writes its labels once, so they show the price as opened. Owned by the page's list.
#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "engine/ui/control.h"
#include "game/global/game_records.h"

namespace game {

class DungeonInfoPanel;

class DungeonItemUi : public engine::Control {
public:
    static constexpr std::string_view SCENE = "Scene/UI/DungeonItemUi";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    void set_dungeon(DungeonDataPtr dungeon, DungeonInfoPanel* info_panel);
    const DungeonDataPtr& get_dungeon() const { return dungeon_; }

    void ready() override;

private:
    void open();

    DungeonDataPtr dungeon_;
    engine::WeakRef<DungeonInfoPanel> info_panel_;
};

}  // namespace game
