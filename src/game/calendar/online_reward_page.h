// OnlineRewardPage: the online-reward page (prefab "Scene/UI/OnlineReward", reached from the HUD's 在线奖励
// button): one item per row of the online-reward table, in id order, made from the item prefab. The page lives
// as long as the HUD, so it is also what counts the slot's play time into the OnlineRewardBook, shown or not.
#pragma once

#include <string_view>

#include "engine/ui/control.h"

namespace game {

class OnlineRewardPage : public engine::Control {
public:
    static constexpr std::string_view SCENE = "Scene/UI/OnlineReward";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    void ready() override;
    void process(double delta) override;
};

}  // namespace game
