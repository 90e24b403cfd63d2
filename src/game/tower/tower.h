// Tower: the HUD page TOWER (prefab "Scene/UI/Tower"): the best floor ever reached, where the hero is now, what
// a climb pays by the floor reached, and `StartBtn`, which begins a climb from the ordinary field. The best floor
// is the tower state's (tower_state.h); the page keeps no copy. Owned by the HUD's page container.
#pragma once

#include <string_view>

#include "engine/ui/control.h"

namespace game {

class Tower : public engine::Control {
public:
    static constexpr std::string_view SCENE = "Scene/UI/Tower";
    static constexpr const char* TITLE = "爬塔";
    static constexpr const char* BUSY_TIP = "正在挑战中，结束后再来吧";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // From the ordinary field: the page goes home and the climb begins. During a fight only a tip.
    void start();
    void update_ui();

    void ready() override;
};

}  // namespace game
