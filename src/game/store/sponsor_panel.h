// SponsorPanel: what the desktop shows for a rewarded offer (prefab "Scene/UI/SponsorPanel"): a word from the game
// itself over a dim, the seconds left in `Countdown` and `CloseBtn`. After `SECONDS` of game time it runs
// `finished` and goes; closed before, it just goes. A layer of its own above the HUD, owned by the tree's root.
#pragma once

#include <functional>

#include "engine/render/canvas_layer.h"
#include "engine/scene/wait.h"

namespace game {

class SponsorPanel : public engine::CanvasLayer {
public:
    static constexpr int SECONDS = 5;
    static constexpr const char* COUNTDOWN_TEXT = "%d 秒后获得奖励";
    static constexpr const char* CLOSE_TEXT = "关闭（不领取奖励）";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // Runs once the countdown is over.
    std::function<void()> finished;

    // Goes without the reward.
    void close();

    void ready() override;

private:
    engine::Task count_down();
    bool closing_ = false;
};

}  // namespace game
