// BattleMeter: the battle screen's live damage per second (prefab "Scene/UI/BattleMeter", placed by the HUD scene):
// the damage of the hits the hero's side landed over the last WINDOW seconds, shown while the setting to show it is
// on. It is also the clock of the play time the statistics keep: it runs exactly while a battle screen does.
// Owned by the HUD.
#pragma once

#include <deque>
#include <string_view>
#include <utility>

#include "engine/ui/label.h"

namespace game {

class BattleMeter : public engine::Label {
public:
    static constexpr std::string_view SCENE = "Scene/UI/BattleMeter";
    static constexpr double WINDOW = 10;

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // Damage per second over the window (over the time shown so far while that is shorter).
    double damage_per_second() const;

    void ready() override;
    void process(double delta) override;

private:
    void show();

    std::deque<std::pair<double, double>> hits_;  // time, damage
    double now_ = 0;
    double shown_at_ = -1;  // when the text was last renewed
};

}  // namespace game
