// SkillStore: the skill store page (prefab "Scene/UI/SkillStore"): every skill not unlocked yet as a button, the
// details of the chosen one and its buy button. Buying unlocks the skill for coins; it then leaves the list. The
// page lists anew whenever it shows. Owned by the page that holds it (the store, or the loadout page's panel).
#pragma once

#include <string_view>

#include "engine/ui/control.h"
#include "game/tessel/tessel_ability.h"

namespace game {

class SkillStore : public engine::Control {
public:
    static constexpr std::string_view SCENE = "Scene/UI/SkillStore";
    static constexpr const char* PICK_HINT = "请选择技能";
    static constexpr const char* SOLD_OUT = "所有技能都已解锁";
    static constexpr const char* NO_COINS = "金币不足";
    static constexpr const char* BOUGHT = "购买成功";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    const TesselAbilityPtr& get_ability() const { return ability_; }
    // Shows a skill's details and its price on the buy button.
    void show_details(const TesselAbilityPtr& ability);
    // Sold only for more coins than the price; then unlocked, paid, and gone from the list.
    void buy();
    // Every button removed and the list built again.
    void update_ui();

    void ready() override;

private:
    void show_coins();

    TesselAbilityPtr ability_;
};

}  // namespace game
