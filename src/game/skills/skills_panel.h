// SkillsPanel: the loadout page (HUD page SKILLS_PANEL, prefab "Scene/UI/SkillsPanel"): the tab container
// `SkillsPage` with the seven loadout tabs, the buttons `ChangeSkill1`..`ChangeSkill7` (button k shows tab k - 1),
// and `SkillStoreBtn`, which opens the skill store over the page. Owned by the HUD's page container.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/control.h"

namespace game {

class SkillsPanel : public engine::Control {
public:
    static constexpr std::string_view SCENE = "Scene/UI/SkillsPanel";
    static constexpr const char* TITLE = "技能配置";
    static constexpr int TAB_COUNT = 7;
    // The layout's numbering: tab k (1..7) has ui_id 10 k, its main slot 0 and its sub slots 1..SUB_SLOTS.
    static constexpr int TAB_UI_ID_STEP = 10;
    static constexpr int SUB_SLOTS = 3;
    // The save key of every slot of the layout.
    static std::vector<std::string> slot_keys();

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // Shows tab `tab` (0..6) and marks its button.
    void select_tab(int tab);
    int current_tab() const;
    // The skill store over the page, and back.
    void open_store();

    void ready() override;
};

}  // namespace game
