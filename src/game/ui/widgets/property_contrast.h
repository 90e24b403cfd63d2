// PropertyContrast: the stat comparison shown after equipping (prefab "Scene/UI/PropertyContrast", placed by the
// HUD for show_animation("PropertyContrast", data)): a centred panel with one PropertyUpArrow line per changed
// stat; a press anywhere (or Escape) removes it. Owned by the HUD's property-change container.
#pragma once

#include <string_view>

#include "engine/core/variant.h"
#include "game/ui/widgets/tap_to_close_panel.h"

namespace game {

class PropertyContrast : public TapToClosePanel {
public:
    static constexpr std::string_view SCENE = "Scene/UI/PropertyContrast";
    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // `data`: stat name -> list [before, after], one line per entry in the map's order, in place of the lines
    // shown before.
    void show_animation(const engine::MapPtr& data);
};

}  // namespace game
