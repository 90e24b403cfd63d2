// CheckInPage: the seven-day check-in page (prefab "Scene/UI/DaysCheckin"): a title bar over the seven CheckInItems.
// Made with each world, it sets the calendar of the world's start, which the slot's load then replaces.
#pragma once

#include <string_view>

#include "engine/ui/control.h"

namespace game {

class CheckInPage : public engine::Control {
public:
    static constexpr std::string_view SCENE = "Scene/UI/DaysCheckin";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    void ready() override;
};

}  // namespace game
