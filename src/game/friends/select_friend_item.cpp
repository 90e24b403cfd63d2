/*
 * Draws one companion and emits it when its button is pressed. set_data() and ready() both call
 * apply(), so the data may be given before or after the row is ready.
 */
#include "game/friends/select_friend_item.h"

#include <string>

#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "game/friends/friend_rows.h"
#include "game/records/friend_data.h"
#include "game/ui/interface_click.h"

namespace game {

const engine::ClassInfo& SelectFriendItem::static_class_info() {
    static const engine::ClassInfo info("SelectFriendItem", &engine::Control::static_class_info());
    return info;
}

void SelectFriendItem::set_data(FriendDataPtr data) {
    data_ = std::move(data);
    apply();
}

void SelectFriendItem::ready() {
    if (auto* button = get_node_as<engine::BaseButton>("%YesBtn"))
        button->pressed.connect(*this, [this] {
            play_interface_click();
            // data_ is read at the press, so a row given new data emits the new companion.
            if (data_) selected.emit(data_);
        });
    apply();
}

void SelectFriendItem::apply() { show_friend_face(*this, data_.get()); }

}  // namespace game
