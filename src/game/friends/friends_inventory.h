// FriendsInventory: the roster page's picker, shown over a dim (node "FriendsInventory" of "Scene/UI/Friends"):
// one SelectFriendItem per owned companion in the order they were won, deployed ones too (a companion may stand
// in several slots). Choosing one deploys it into the slot the picker was opened for. Owned by the page.
#pragma once

#include <cstdint>

#include "game/global/game_records.h"
#include "game/ui/page_host.h"

namespace game {

class FriendsInventory : public PagePanel {
public:
    static constexpr const char* EMPTY_TEXT = "还没有伙伴，去祈愿吧";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    std::int64_t get_target_slot() const { return target_slot_; }
    // Rebuilds the list and shows the picker for deploy slot `slot`.
    void open_for(std::int64_t slot);
    void rebuild();

    void ready() override;

private:
    void choose(const FriendDataPtr& data);

    std::int64_t target_slot_ = 0;
};

}  // namespace game
