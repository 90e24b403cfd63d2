// AtkRangeComponent: a character's attack-range circle. The player side's (`is_player_range`: hero, companions)
// watches enemy bodies (layer 3), an enemy's watches the hero's side (layer 2). Sized by the base record's
// `atk_range`; characters resize it after computing.
#pragma once

#include "game/combat/target_range_component.h"

namespace game {

class AtkRangeComponent : public TargetRangeComponent {
public:
    AtkRangeComponent();

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    bool is_player_range() const { return is_player_range_; }
    // Resets the mask at once.
    void set_is_player_range(bool player);

private:
    bool is_player_range_ = false;
};

}  // namespace game
