/*
 * Shows one friend's face and two scores, and asks for the info panel through the event bus when
 * pressed. apply() runs both when data is set and when the node is ready, so either may come
 * first.
 */
#include "game/friends/friend_item_ui.h"

#include <string>

#include "engine/core/services.h"
#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "game/friends/friend_rows.h"
#include "game/global/event_bus.h"
#include "game/records/friend_data.h"
#include "game/ui/interface_click.h"

namespace game {

const engine::ClassInfo& FriendItemUi::static_class_info() {
    static const engine::ClassInfo info("FriendItemUi", &engine::Control::static_class_info());
    return info;
}

void FriendItemUi::set_data(FriendDataPtr data) {
    data_ = std::move(data);
    apply();
}

void FriendItemUi::ready() {
    if (auto* button = get_node_as<engine::BaseButton>("%Btn"))
        button->pressed.connect(*this, [this] {
            play_interface_click();
            // data_ is read at the press, so a reused row opens its present friend, and an empty
            // one only clicks.
            if (data_) engine::service<EventBus>().build_and_show_friend_info_panel.emit(data_);
        });
    apply();
}

void FriendItemUi::apply() {
    show_friend_face(*this, data_.get());
    if (auto* marks = get_node_as<engine::Label>("%MarksLabel"))
        marks->set_text(data_ ? "忆" + std::to_string(data_->memory()) + " · 专" + std::to_string(data_->pro()) : "");
}

}  // namespace game
