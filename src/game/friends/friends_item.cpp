/*
 * Draws one deploy slot from FriendsState and turns its two buttons into requests. refresh() reads
 * the companion of id_ into data_, and both press handlers branch on that cached value, so they
 * act on what was last drawn. Neither handler redraws the slot: a change shows once refresh() runs
 * again.
 */
#include "game/friends/friends_item.h"

#include "engine/core/services.h"
#include "engine/ui/base_button.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/friends/friend_rows.h"
#include "game/friends/friends_state.h"
#include "game/global/event_bus.h"
#include "game/resources/character_data.h"
#include "game/ui/interface_click.h"

namespace game {

const engine::ClassInfo& FriendsItem::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("FriendsItem", &engine::Control::static_class_info());
        i.property("id", &FriendsItem::get_id, &FriendsItem::set_id);
        return i;
    }();
    return info;
}

void FriendsItem::ready() {
    if (auto* button = get_node_as<engine::BaseButton>("%ChangeBtn"))
        button->pressed.connect(*this, [this] { press_change(); });
    if (auto* button = get_node_as<engine::BaseButton>("%InfoBtn"))
        button->pressed.connect(*this, [this] { press_info(); });
    refresh();
}

void FriendsItem::refresh() {
    // set_id() does not redraw, so an id given after ready() shows from the next refresh().
    data_ = engine::service<FriendsState>().deployed(id_);
    show_friend_face(*this, data_.get());
    if (auto* button = get_node_as<engine::Button>("%ChangeBtn")) button->set_text(data_ ? TAKE_OFF : CHOOSE);
    if (auto* info = get_node_as<engine::Control>("%InfoBtn")) info->set_visible(data_ != nullptr);
}

void FriendsItem::press_change() {
    play_interface_click();
    if (!data_) {
        change_btn_click.emit(id_);
        return;
    }
    // nullopt empties the slot; deploy() itself announces and saves the line-up.
    engine::service<FriendsState>().deploy(id_, std::nullopt);
}

void FriendsItem::press_info() {
    play_interface_click();
    if (data_) engine::service<EventBus>().build_and_show_friend_info_panel.emit(data_);
}

}  // namespace game
