// AdRewardBtn: the mystery reward drifting across the battle screen. Every pass it starts at the top left,
// crosses to the lower right in `CROSS_SECONDS`, hides and comes back `AWAY_SECONDS` later, until today's offers
// reach their limit. A press asks whether to watch for a prize; yes asks the advertisement service, and the
// reward grants one entry of the base gacha pool, drawn uniformly; cancel hides the button until its next pass.
// Owned by the HUD.
#pragma once

#include <string_view>

#include "engine/scene/wait.h"
#include "engine/ui/button.h"

namespace game {

class AdRewardBtn : public engine::Button {
public:
    static constexpr std::string_view SCENE = "Scene/UI/AdRewardBtn";
    static constexpr double CROSS_SECONDS = 10.0;
    static constexpr double AWAY_SECONDS = 60.0;
    static constexpr engine::Vec2 START{0, 0};
    static constexpr engine::Vec2 END{1103, 1410};

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    bool is_waiting() const { return waiting_; }

    void press();

    void ready() override;

private:
    engine::Task passes();
    void on_reward();

    bool waiting_ = false;
};

}  // namespace game
