// SkillItem: one button of the HUD's skill bar (prefab "Scene/UI/SkillItem"): the skill's icon and name, and its
// cooldown drawn as a clock sweep over the icon (CooldownSweep) that opens as the skill gets ready. A press asks the
// hero to cast it. Shares the ability record with the hero's ability container; owned by the skill bar.
#pragma once

#include "engine/ui/control.h"
#include "game/tessel/tessel_ability.h"

namespace game {

class SkillItem : public engine::Control {
public:
    static constexpr const char* LOW_HP_TIP = "血量不足，无法释放";
    static constexpr const char* LOW_MAGIC_TIP = "魔力不足，无法释放";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    const TesselAbilityPtr& get_ability() const { return ability_; }
    void set_ability(TesselAbilityPtr ability);

    // During the cooldown nothing; without enough hp or magic a tip; otherwise player_ability_activate.
    void press();

    void ready() override;
    void physics_process(double delta) override;

private:
    void redraw();

    TesselAbilityPtr ability_;
};

}  // namespace game
