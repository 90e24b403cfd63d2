// PlayerChangeCloth: the dressing panel of character creation (prefab "Scene/UI/PlayerChangeCloth"): a preview
// of the hero's rig with its own animation player beside one ToggleButton each for head, body and weapon.
// Any change restarts the preview's idle clip. The screen that holds it reads the choice through chosen().
// Owned by that screen.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/control.h"

namespace game {

class ToggleButton;

class PlayerChangeCloth : public engine::Control {
public:
    static constexpr const char* IDLE_CLIP = "scml/Idle";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // The picture chosen for "head", "body" or "weapon"; empty for any other slot.
    std::string chosen(std::string_view slot) const;
    // The picker of a slot, or nullptr.
    ToggleButton* toggle(std::string_view slot) const;

    void ready() override;

private:
    void restart_idle();
};

}  // namespace game
