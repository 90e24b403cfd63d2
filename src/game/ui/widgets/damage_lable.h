// DamageLable: one floating damage number on the interface layer (prefab "Scene/UI/DamageLable", made by the
// HUD for EventBus.show_damage_number). It drifts 300 px in a direction within 45° of straight up, fades, a
// critical hit then swells in red, and it removes itself. Owned by the node it is added to (the HUD).
#pragma once

#include <string>

#include "engine/ui/control.h"

namespace game {

class DamageLable : public engine::Control {
public:
    static constexpr double LIFETIME = 2.0;
    static constexpr double CRIT_LIFETIME = 2.4;
    static constexpr double DRIFT = 300;
    static constexpr double MOVE_SECONDS = 1.0;
    static constexpr double FADE_SECONDS = 1.0;
    static constexpr double CRIT_GROW_SECONDS = 0.4;

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // Before it is added: where the number starts (screen layer) and what it says.
    void set_up(engine::Vec2 pos, const std::string& text, bool crit);
    bool is_crit() const { return crit_; }
    // Where the drift ends, chosen when it is added.
    engine::Vec2 get_target() const { return target_; }

    void ready() override;

private:
    std::string text_;
    bool crit_ = false;
    engine::Vec2 target_{0, 0};
};

}  // namespace game
