// PlayerChangeCloth: the dressing panel of character creation (prefab "Scene/UI/PlayerChangeCloth"): the hero as
// it will stand in battle (a PlayerDisplay, `Figure`, on its gold ring) beside one ToggleButton each for head,
// body and weapon. The figure wears each choice through the hero's own look code; any change restarts its idle
// clip. The screen that holds it reads the choice through chosen().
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
    void show_choice(std::string_view slot);
    void restart_idle();
};

}  // namespace game
