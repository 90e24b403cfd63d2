// GoldShield: a golden guard. While it lasts the hero wears two buffs: toxic and physical resistance, each of
// type MORE with 6 % of the hero's output value at the cast as its value; the end takes both off again.
// The buffs are also timed to the skill's running time: the hero's buff list is saved, and a slot saved while
// the shield is up must not load a shield that never ends. Owned like any node.
#pragma once

#include <vector>

#include "game/abilities/skill_effect.h"
#include "game/tessel/tessel_base_buff.h"

namespace game {

class GoldShield : public SkillEffect {
public:
    static constexpr double SHARE = 0.06;

    // The two buffs while they are worn (toxic, then physical); empty before the start and after the end.
    const std::vector<TesselBaseBuffPtr>& get_buffs() const { return buffs_; }

    void ready() override;

protected:
    void undo_change() override;

private:
    std::vector<TesselBaseBuffPtr> buffs_;
};

}  // namespace game
