#include "game/calendar/online_reward_page.h"

#include <memory>

#include "engine/core/services.h"
#include "game/calendar/online_reward_book.h"
#include "game/calendar/online_reward_item.h"
#include "game/global/builder.h"

namespace game {

const engine::ClassInfo& OnlineRewardPage::static_class_info() {
    static const engine::ClassInfo info("OnlineRewardPage", &engine::Control::static_class_info());
    return info;
}

void OnlineRewardPage::ready() {
    // Made with each world, before its slot is loaded.
    engine::service<OnlineRewardBook>().begin_world();
    auto* list = get_node_as<engine::Control>("%Items");
    if (!list) return;
    for (std::int64_t id : engine::service<OnlineRewardBook>().ids()) {
        std::unique_ptr<engine::Node> node = engine::service<Builder>().build(OnlineRewardItem::SCENE);
        auto* item = dynamic_cast<OnlineRewardItem*>(node.get());
        if (!item) return;
        item->set_name("OnlineRewardItem" + std::to_string(id));
        list->add_child(std::move(node));
        item->set_id(id);
    }
}

// The tree's own time: what the player has played, whatever the machine's clock does meanwhile.
void OnlineRewardPage::process(double delta) { engine::service<OnlineRewardBook>().add_play_time(delta); }

}  // namespace game
