// CoinsPanel: one currency read-out of the HUD's top bar, an icon and a number (prefab "Scene/UI/CoinsPanel").
// `target` chooses the currency: "coins", "gacha_money", "gacha_money_part", "moneys[white|blue|purple|yellow]",
// or the name of another numeric field of Master, shown as it is. Owned by the HUD that holds it.
#pragma once

#include <string>

#include "engine/ui/control.h"

namespace game {

class CoinsPanel : public engine::Control {
public:
    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    const std::string& get_target() const { return target_; }
    // Sets the icon at once (before the panel is ready it is set when it becomes ready).
    void set_target(const std::string& target);

    // The icon a target shows; empty for a target with no icon of its own.
    static std::string icon_for(const std::string& target);
    // The field of Master a target shows ("moneys" for the crafting currencies); the panel follows its changes.
    static std::string field_for(const std::string& target);
    // The text a target shows now; empty (logged once per panel) for a target Master does not have.
    std::string value_text() const;
    void update_ui();

    void ready() override;

private:
    void apply_icon();

    std::string target_ = "coins";
    mutable bool warned_ = false;
};

}  // namespace game
