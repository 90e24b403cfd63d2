// CharacterPanel: the HUD's character page (prefab "Scene/UI/CharacterPanel"): the hero's level and name over
// the `Propertys` grid of stat rows, all read again each time the page shows. Owned by the HUD's page container.
#pragma once

#include <string_view>

#include "engine/ui/control.h"

namespace game {

class CharacterPanel : public engine::Control {
public:
    static constexpr std::string_view SCENE = "Scene/UI/CharacterPanel";
    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    void update_ui();

    void ready() override;
};

}  // namespace game
