// DungeonInfoPanel: the chosen dungeon over the dungeon page (a PagePanel of the page "Scene/UI/DungeonPanel"):
// its boss, level, ticket and reward, the arrows that change the level (`NextLevelBtn`, `UnNextLevelBtn`) and
// `EnterBtn`, which pays the ticket once and enters. Hidden while no dungeon is chosen. Owned by the dungeon page.
#pragma once

#include "game/global/game_records.h"
#include "game/ui/page_host.h"

namespace game {

class DungeonInfoPanel : public PagePanel {
public:
    static constexpr const char* NO_COINS_TITLE = "金币不足";
    static constexpr const char* NO_COINS_TEXT = "买不起门票啦";
    static constexpr const char* BUSY_TIP = "正在挑战中，结束后再来吧";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // The dungeon already shown changes nothing; another one sets the one shown before back to level 1 and is
    // shown from level 1. None hides the panel.
    void show_dungeon(const DungeonDataPtr& dungeon);
    const DungeonDataPtr& get_current_dungeon() const { return current_; }

    void next_level();
    void previous_level();
    // With too few coins the popup "金币不足" and nothing paid; during a fight (a second tap, a climb) a tip.
    // Otherwise the ticket is paid once, the fight begins with a copy of the dungeon at its level (so the list may
    // change its own record meanwhile), and the page goes home.
    void enter();
    // Sets the dungeon shown back to level 1, forgets it and hides.
    void close_panel() override;

    void ready() override;

private:
    void refresh();

    DungeonDataPtr current_;
};

}  // namespace game
