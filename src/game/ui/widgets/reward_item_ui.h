// RewardItemUi: one prize as an icon over a cell and its amount (prefab "Scene/UI/RewardItemUi", made by
// Builder::build_a_reward_item_ui; the caller then calls update_ui). No state of its own; owned by the list that
// shows it.
#pragma once

#include <string>

#include "engine/ui/control.h"
#include "game/rewards/reward.h"

namespace game {

class RewardItemUi : public engine::Control {
public:
    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    void update_ui(const Reward& reward);

    // What the label says: the amount as a whole number (with 万 / 亿 from ten thousand on); a companion or a
    // companion's memory names the companion, since its value is an id and not an amount.
    static std::string amount_text(const Reward& reward);
};

}  // namespace game
