/*
 * Writes a reward into an icon and a label; the wording is a static function, so it can be had
 * without a widget.
 */
#include "game/ui/widgets/reward_item_ui.h"

#include "engine/text/number_format.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"

namespace game {

const engine::ClassInfo& RewardItemUi::static_class_info() {
    static const engine::ClassInfo info("RewardItemUi", &engine::Control::static_class_info());
    return info;
}

std::string RewardItemUi::amount_text(const Reward& reward) {
    using T = Reward::REWARD_TYPE;
    // Both types carry a companion's id, so both are looked up as FRIEND: a memory with value 3
    // reads as companion 3 does, not as an amount of 3.
    if (reward.type == T::FRIEND || reward.type == T::MEMORY) return Reward::get_string(T::FRIEND, reward.reward_value);
    return engine::format_big_number(static_cast<double>(reward.reward_value));
}

void RewardItemUi::update_ui(const Reward& reward) {
    if (auto* icon = get_node_as<engine::TextureRect>("%Icon"))
        icon->set_texture(Reward::get_reward_icon_path(reward.type));
    if (auto* label = get_node_as<engine::Label>("%AmountLabel")) label->set_text(amount_text(reward));
}

}  // namespace game
