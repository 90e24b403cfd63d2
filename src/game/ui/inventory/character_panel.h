// CharacterPanel: the HUD's character page (prefab "Scene/UI/CharacterPanel"): the hero's level and name over
// the `Propertys` grid of stat rows, read again each time the page shows and, while it is shown, whenever the
// hero's figures may have changed (update_ui, player_data_change). Owned by the HUD's page container.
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
