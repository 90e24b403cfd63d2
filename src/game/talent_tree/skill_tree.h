// SkillTree: the HUD page SKILL_TREE (prefab "Scene/UI/SkillTree"), the talent tree of TalentTreeState. An unlocked
// talent's amount goes into the hero's base record at once (a whole-number stat keeps the whole part). The HUD
// grows the tree again through the TalentTreePage face when the talent tree is unlocked. Owned by the HUD's page
// container.
#pragma once

#include <string_view>

#include "game/talent_tree/tree_page.h"
#include "game/ui/hud/hud_panel_faces.h"

namespace game {

class SkillTree : public TreePage, public TalentTreePage {
public:
    static constexpr std::string_view SCENE = "Scene/UI/SkillTree";
    static constexpr const char* TITLE = "天赋";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    void gen_trees_by_walker() override { TreePage::gen_trees_by_walker(); }

protected:
    TreeState& tree_state() const override;
    void grant(const TalentGain& gain) override;
    const char* save_log() const override { return "保存技能树"; }
};

}  // namespace game
