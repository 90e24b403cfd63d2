// OnlineRewardItem: one row of the online-reward page (prefab "Scene/UI/OnlineRewardItem"), made by the page for
// a row id of the table: "在线 N 分钟", a bar of the play time towards it, the row's rewards and the claim button.
// It shows what the OnlineRewardBook holds.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/ui/control.h"

namespace game {

class OnlineRewardItem : public engine::Control {
public:
    static constexpr std::string_view SCENE = "Scene/UI/OnlineRewardItem";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    std::int64_t get_id() const { return id_; }
    // The row; its rewards fill the strip.
    void set_id(std::int64_t id);

    void ready() override;
    void update_ui();
    // The claim button.
    void get_reward();

private:
    std::int64_t id_ = 0;
};

}  // namespace game
