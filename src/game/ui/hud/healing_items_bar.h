// HealingItemsBar: the potion strip above the skill bar (prefab "Scene/UI/HealingItemsBar"): an HP and an MP
// potion button, each with its count. A press drinks one potion (200 hp or magic, capped by the hero's maximum).
// Owned by the HUD that holds it.
#pragma once

#include <string_view>

#include "engine/ui/control.h"

namespace game {

class HealingItemsBar : public engine::Control {
public:
    static constexpr double POTION_AMOUNT = 200;
    static constexpr std::string_view HP_POTION = "hp_potion";
    static constexpr std::string_view MP_POTION = "mp_potion";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // Nothing happens without a potion of that kind (or without the hero's record).
    void use_hp_potion();
    void use_mp_potion();
    // Both counts as whole numbers, then update_ui on the bus so the HUD's bars follow.
    void update_ui();

    void ready() override;

private:
    // Takes one potion of `item` if there is one; false when there is none to take.
    bool take_potion(std::string_view item);
};

}  // namespace game
