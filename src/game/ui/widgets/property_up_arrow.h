// PropertyUpArrow: one line of a stat change, "title  before → after", the arrow and the new value green for a
// gain and red for a loss; a shorter attack cooldown is a gain (prefab "Scene/UI/PropertyUpArrow"). Lines of the
// comparison panel and of the level-up summary; owned by the list that holds it.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/control.h"

namespace game {

class PropertyUpArrow : public engine::Control {
public:
    static constexpr std::string_view SCENE = "Scene/UI/PropertyUpArrow";
    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // `title` is a stat name shown by its display name (Const::PROPERTY_INFO), or a text shown as it is.
    void update_ui(const std::string& title, double before, double after);

    // Numbers as the line writes them: exactly two decimals.
    static std::string format_value(double value);
};

}  // namespace game
