// SelectSkillsPanel: the panel that fills one loadout slot (prefab "Scene/UI/SelectSkillsPanel"), made by the HUD
// for each press of a slot's ChangeBtn. It lists the unlocked skills not placed yet; YesBtn pays the placement and
// hands the chosen skill to the slot. It covers the whole screen while up, takes Escape as its cancel, and
// removes itself when done. Owned by the HUD.
#pragma once

#include <string_view>

#include "engine/ui/control.h"
#include "game/tessel/tessel_ability.h"
#include "game/ui/hud/hud_panel_faces.h"

namespace game {

class MainSkill;

class SelectSkillsPanel : public engine::Control, public SkillSlotChooser {
public:
    static constexpr const char* TITLE = "选择技能";
    static constexpr const char* NONE_UNLOCKED = "未解锁技能";
    static constexpr const char* ALL_PLACED = "已解锁的技能都已配置，可到技能商店购买新技能";
    static constexpr const char* PICK_HINT = "请选择技能";
    static constexpr const char* NO_COINS = "金币不足";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    void set_target_skill_panel(engine::WeakRef<engine::Node> slot) override { target_ = std::move(slot); }
    MainSkill* get_target_skill_panel() const;
    const TesselAbilityPtr& get_ability() const { return ability_; }

    // Shows a skill's details and makes it the choice.
    void choose(const TesselAbilityPtr& ability);
    // Without a choice nothing; otherwise the placement paid and made, or refused with a popup or a tip.
    void press_yes();
    // The click, then the panel goes.
    void cancel();

    void ready() override;
    void unhandled_input(engine::InputEvent& event) override;

private:
    void build_grid();
    void show_details();
    void close();

    engine::WeakRef<engine::Node> target_;
    TesselAbilityPtr ability_;
};

}  // namespace game
