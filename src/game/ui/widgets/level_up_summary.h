// LevelUpSummary: the celebration shown when the hero gains a level (prefab "Scene/UI/LevelUpAnimation", placed
// by the HUD's level-up container): "Lv. N" and one PropertyUpArrow line per entry of
// Master.get_player_level_up_info(); a press anywhere (or Escape) removes it. Owned by that container.
#pragma once

#include <string_view>

#include "game/ui/widgets/tap_to_close_panel.h"

namespace game {

class LevelUpSummary : public TapToClosePanel {
public:
    static constexpr std::string_view SCENE = "Scene/UI/LevelUpAnimation";
    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    void ready() override;
};

}  // namespace game
