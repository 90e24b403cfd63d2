/*
 * Draws the companion page from FriendsState and keeps no copy of the roster. ready connects
 * line-up changes, the roster field and visibility to one refresh, which redraws the slots and
 * rebuilds the grid. A slot's button only opens the picker with that slot's id; the page then
 * follows the state's change signals.
 */
#include "game/friends/friends.h"

#include <string>

#include "engine/core/services.h"
#include "engine/ui/label.h"
#include "game/friends/friend_item_ui.h"
#include "game/friends/friend_rows.h"
#include "game/friends/friends_inventory.h"
#include "game/friends/friends_item.h"
#include "game/friends/friends_state.h"
#include "game/global/builder.h"
#include "game/global/master.h"
#include "game/ui/widgets/title_bar.h"

namespace game {

const engine::ClassInfo& Friends::static_class_info() {
    static const engine::ClassInfo info("Friends", &engine::Control::static_class_info());
    return info;
}

void Friends::ready() {
    if (auto* bar = get_node_as<TitleBar>("%TitleBar")) bar->set_title_text(TITLE);
    auto* picker = get_node_as<FriendsInventory>("%FriendsInventory");
    if (picker) picker->hide();
    // The picker pointer is captured by value and may be null, in which case the button does
    // nothing.
    for (FriendsItem* slot : slots())
        slot->change_btn_click.connect(*this, [picker](std::int64_t id) {
            if (picker) picker->open_for(id);
        });
    auto& state = engine::service<FriendsState>();
    state.line_up_changed.connect(*this, [this] { refresh(); });
    // Master reports its other fields through this signal too; filtering by name avoids rebuilding
    // the grid for them.
    engine::service<Master>().field_changed.connect(*this, [this](std::string_view field) {
        if (field == "friends_inventory") refresh();
    });
    visibility_changed.connect(*this, [this] {
        // Checks the whole tree, because the page can be marked visible while a parent is still
        // hidden.
        if (is_visible_in_tree()) refresh();
    });
    refresh();
}

// Slots the prefab lacks are left out, so an entry's position need not be its id minus 1.
std::vector<FriendsItem*> Friends::slots() const {
    std::vector<FriendsItem*> out;
    for (std::int64_t id = 1; id <= FriendsState::SLOT_COUNT; ++id)
        if (auto* slot = get_node_as<FriendsItem>("%Slot" + std::to_string(id))) out.push_back(slot);
    return out;
}

void Friends::refresh() {
    for (FriendsItem* slot : slots()) slot->refresh();
    fill_grid();
}

void Friends::fill_grid() {
    auto* grid = get_node("%AllFriends");
    if (!grid) return;
    // The old cards are detached at once, so they never stand beside the new ones added below.
    clear_rows(*this, *grid);
    const std::vector<FriendDataPtr> roster = engine::service<FriendsState>().roster();
    for (const FriendDataPtr& data : roster) {
        auto node = engine::service<Builder>().build(CARD);
        auto* card = dynamic_cast<FriendItemUi*>(node.get());
        if (!card) continue;
        // Set before add_child, so the card already has its companion when it enters the tree.
        card->set_data(data);
        grid->add_child(std::move(node));
    }
    // Counts the roster, not the cards, so a card that could not be built does not lower the
    // number.
    if (auto* count = get_node_as<engine::Label>("%CountLabel"))
        count->set_text("已拥有 " + std::to_string(roster.size()) + " 位伙伴");
    if (auto* empty = get_node_as<engine::Control>("%NoFriendsLabel")) empty->set_visible(roster.empty());
}

}  // namespace game
