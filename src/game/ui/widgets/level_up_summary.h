// LevelUpSummary: the celebration shown when the hero gains levels (prefab "Scene/UI/LevelUpAnimation", placed
// by the HUD's level-up container): the level reached ("Lv.6", or "Lv.5 → Lv.8" over several) and one
// PropertyUpArrow line per stat, from its value before the first of these level-ups to its value after the last.
// Levels reached while it is up join it. A press on its box (or Escape) removes it; presses beside the box reach
// what lies under it, and so does one in the first moment after it appeared, which was aimed at what was there.
// Owned by that container.
#pragma once

#include <string_view>

#include "engine/core/variant.h"
#include "game/ui/widgets/tap_to_close_panel.h"

namespace game {

class LevelUpSummary : public TapToClosePanel {
public:
    static constexpr std::string_view SCENE = "Scene/UI/LevelUpAnimation";
    // How long after appearing the box lets presses through.
    static constexpr double PRESS_GRACE_SECONDS = 0.4;
    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // More level-ups (stat label -> [before, after], as Master.get_player_level_up_info gives them): a line it
    // shows already keeps its first value and takes the new last one.
    void add_level_ups(const engine::Map& changes);
    // Stat label -> [before the first level-up shown, after the last].
    const engine::MapPtr& get_changes() const { return changes_; }

    void ready() override;

private:
    void redraw();

    engine::MapPtr changes_ = engine::make_map();
};

}  // namespace game
