// FriendPanel: the upgrade panel of one owned companion (prefab "Scene/UI/FriendPanel"), opened by the HUD over
// the current page: its skin, quality, level, experience, memories (of 6) and specialisations (of 3) with their
// gauges, its stat rows, and the three upgrades: levelling with experience books (the LevelUpPanel), restoring a
// memory with one of its memory tokens, and specialisation for coins, its kind of skill book and two crafting
// currencies. An upgrade asks through the confirmation box `ConfirmPopup` with its cost chips; one that cannot
// be paid says in a tip what is missing and pays nothing. The panel removes itself when closed. Owned by the
// page it was opened over.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/friends/friend_upgrades.h"
#include "game/global/game_records.h"
#include "game/ui/hud/hud_panel_faces.h"
#include "game/ui/page_host.h"

namespace game {

class FriendPanel : public PagePanel, public FriendInfoPanel {
public:
    static constexpr std::string_view SCENE = "Scene/UI/FriendPanel";
    static constexpr const char* MEMORY_TITLE = "恢复记忆";
    static constexpr const char* MEMORY_TEXT = "大部分属性大幅提升！";
    static constexpr const char* PRO_TITLE = "专精";
    static constexpr const char* PRO_TEXT = "提升最大血量、魔法量、敏捷、力量、智慧。";
    static constexpr const char* MISSING_TIP = "不足：";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    void set_data(const FriendDataPtr& friend_data) override;

    void refresh();
    void open_level_up();
    void open_memory();
    void open_pro();
    // Pays the pending upgrade and applies it, or tells what is missing.
    void confirm_spend();
    void close_confirm();

    // Saves the book counts and removes the panel.
    void close_panel() override;
    void ready() override;

private:
    void open_confirm(const std::string& title, const std::string& text, std::vector<UpgradeCost> costs,
                      std::function<void()> reward);
    void place_skin();
    // The companion's record changed: the roster is written and, if it stands in the line-up, the field's
    // companions are made again with it.
    void upgraded();

    FriendDataPtr current_firend_;
    CharacterDataPtr current_firend_data_;
    std::vector<UpgradeCost> current_spend_;
    std::function<void()> current_reward_;
};

}  // namespace game
