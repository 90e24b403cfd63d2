// Friends: the HUD page FRIENDS (prefab "Scene/UI/Friends"): the three deploy slots (FriendsItem `Slot1`..`Slot3`,
// ids 1 to 3), the grid `AllFriends` of every owned companion and the picker `FriendsInventory` a slot opens. It
// shows FriendsState and follows its changes; the slots and the picker change the line-up through it. The
// upgrade panel a companion opens is the HUD's (over this page). Owned by the HUD's page container.
#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/control.h"

namespace game {

class FriendsItem;

class Friends : public engine::Control {
public:
    static constexpr std::string_view SCENE = "Scene/UI/Friends";
    static constexpr std::string_view CARD = "Scene/UI/FriendItemUi";
    static constexpr const char* TITLE = "伙伴";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    std::vector<FriendsItem*> slots() const;
    // The slots, the count and the grid drawn again from the state.
    void refresh();

    void ready() override;

private:
    void fill_grid();
};

}  // namespace game
