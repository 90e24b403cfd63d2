// SkillBtn: a skill's icon as a button (prefab "Scene/UI/SkillBtn"), one per skill in the store's grid and in the
// selection panel's. A press raises `selected` with the skill it shows; the grid marks the chosen one. Owned by
// the grid that lists it.
#pragma once

#include "engine/ui/button.h"
#include "game/tessel/tessel_ability.h"

namespace game {

class SkillBtn : public engine::Button {
public:
    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    const TesselAbilityPtr& get_data() const { return data_; }
    // Shows the skill's icon; none is ignored, so a button never goes blank.
    void set_data(TesselAbilityPtr ability);

    engine::Signal<SkillBtn, TesselAbilityPtr> selected;

    void ready() override;

private:
    TesselAbilityPtr data_;
};

// A new button for `ability` at the end of `grid`; nullptr when the prefab does not build.
SkillBtn* add_skill_btn(engine::Node& grid, TesselAbilityPtr ability);
// Marks `chosen` among the SkillBtn children of `grid` and unmarks the others.
void mark_chosen_skill(engine::Node& grid, const SkillBtn* chosen);

}  // namespace game
