#include "game/quests/reward_strip.h"

#include <memory>

#include "engine/core/services.h"
#include "game/global/builder.h"
#include "game/ui/widgets/reward_item_ui.h"

namespace game {

void show_rewards(engine::Control& strip, const std::vector<RewardPtr>& rewards) {
    while (strip.get_child_count() > 0) {
        // Freed at the end of the frame: the strip may be refilled from a handler of one of its widgets.
        std::shared_ptr<engine::Node> gone(strip.remove_child(strip.get_child(strip.get_child_count() - 1)));
        strip.call_deferred([gone] {});
    }
    for (const RewardPtr& reward : rewards) {
        if (!reward) continue;
        std::unique_ptr<engine::Node> node = engine::service<Builder>().build_a_reward_item_ui();
        auto* widget = dynamic_cast<RewardItemUi*>(node.get());
        if (!widget) return;
        strip.add_child(std::move(node));
        widget->update_ui(*reward);
    }
}

}  // namespace game
