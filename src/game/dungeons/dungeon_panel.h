// DungeonPanel: the HUD page DUNGEON (prefab "Scene/UI/DungeonPanel"): every dungeon of the dungeon table in table
// order, each row opening the page's info panel, where the level is chosen and the ticket paid. It also follows
// the fight it started: the Victory popup when the boss falls, the defeat sound when the hero does. Nothing of it
// is saved (levels start at 1 with every page). Owned by the HUD's page container.
#pragma once

#include <string_view>

#include "engine/ui/control.h"
#include "game/global/game_records.h"

namespace game {

class DungeonInfoPanel;

class DungeonPanel : public engine::Control {
public:
    static constexpr std::string_view SCENE = "Scene/UI/DungeonPanel";
    static constexpr const char* TITLE = "副本";
    static constexpr const char* DEFEAT_SOUND = "Assets/Sounds/Sfx/Defeat.ogg";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    DungeonInfoPanel* get_info_panel() const;
    // The fight under way (the copy the info panel entered with); nullptr outside a dungeon.
    const DungeonDataPtr& get_fighting() const { return fighting_; }

    void ready() override;

private:
    void fill_rows();
    void show_coins();
    void on_won();
    void on_left();

    DungeonDataPtr fighting_;
    bool won_ = false;
};

}  // namespace game
