/*
 * Lets the player choose which owned companion goes into one deploy slot. open_for stores the slot
 * and rebuilds the rows before showing them; a row's `selected` signal leads to choose, which
 * deploys into the stored slot and closes the picker.
 */
#include "game/friends/friends_inventory.h"

#include "engine/core/services.h"
#include "engine/ui/control.h"
#include "game/friends/friend_rows.h"
#include "game/friends/friends_state.h"
#include "game/friends/select_friend_item.h"
#include "game/global/builder.h"
#include "game/global/master.h"
#include "game/global/sound_manager.h"
#include "game/ui/widgets/title_bar.h"

namespace game {

const engine::ClassInfo& FriendsInventory::static_class_info() {
    static const engine::ClassInfo info("FriendsInventory", &PagePanel::static_class_info());
    return info;
}

void FriendsInventory::ready() {
    if (auto* bar = get_node_as<TitleBar>("%PickerTitleBar"))
        bar->cancel_callable = [this] {
            if (auto* sound = engine::Services::current().find<SoundManager>()) sound->play_sound(Master::CLICK_SOUNDS);
            close_panel();
        };
}

// The rows are built anew on each opening, so they match the roster at that moment.
void FriendsInventory::open_for(std::int64_t slot) {
    target_slot_ = slot;
    rebuild();
    show();
}

void FriendsInventory::rebuild() {
    auto* rows = get_node("%Rows");
    if (!rows) return;
    clear_rows(*this, *rows);
    const std::vector<FriendDataPtr> roster = engine::service<FriendsState>().roster();
    for (const FriendDataPtr& data : roster) {
        auto node = engine::service<Builder>().build(SelectFriendItem::SCENE);
        auto* row = dynamic_cast<SelectFriendItem*>(node.get());
        if (!row) continue;
        row->set_data(data);
        // The handler holds no slot: choose reads target_slot_ when the row is pressed, so the
        // latest open_for decides.
        row->selected.connect(*this, [this](const FriendDataPtr& chosen) { choose(chosen); });
        rows->add_child(std::move(node));
    }
    // Judged by the roster, so the label appears only when no companion is owned.
    if (auto* empty = get_node_as<engine::Control>("%EmptyLabel")) empty->set_visible(roster.empty());
}

// `data` must not be null, since its id is read at once.
void FriendsInventory::choose(const FriendDataPtr& data) {
    engine::service<FriendsState>().deploy(target_slot_, data->id);
    close_panel();
}

}  // namespace game
