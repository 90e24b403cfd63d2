// FlyedSkillTree: the ascension tree screen, its own scene ("Scene/UI/FlyedSkillTree") between the confirmed
// ascension and the reset world. The tree of FlyedTreeState; an unlocked talent changes nothing of the current hero:
// its [stat, amount] joins Master.flyed_obtain_buffs, which the reset adds to the new hero, and the slot is saved at
// once, since no world saves it here. The title bar's back opens the exit popup (`%ExitPopup`, `%YesBtn`,
// `%CancelBtn`); Yes leaves through the white-out for the world, which loads the slot and applies the reset.
// The scene is the tree's root while it is shown.
#pragma once

#include <string_view>

#include "engine/scene/wait.h"
#include "game/talent_tree/tree_page.h"

namespace game {

class FlyedSkillTree : public TreePage {
public:
    static constexpr std::string_view SCENE = "Scene/UI/FlyedSkillTree";
    static constexpr std::string_view MUSIC = "Assets/Sounds/Music/Ascension.ogg";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    void show_exit_popup();
    void hide_exit_popup();
    // The exit popup's Yes: the flag and the load are set, then the world follows the white-out.
    void leave();
    bool is_leaving() const { return leaving_; }

    void ready() override;

protected:
    TreeState& tree_state() const override;
    void grant(const TalentGain& gain) override;
    const char* map_name() const override { return "%FlyedSkillTreeMap"; }
    const char* save_log() const override { return "保存飞升技能树"; }
    void after_save() override;

private:
    engine::Task leave_through_white();
    void show_bought();

    bool leaving_ = false;
};

}  // namespace game
