// FriendItemUi: one owned companion in the roster page's grid `AllFriends` (prefab "Scene/UI/FriendItemUi"): its
// portrait on its quality's cell, name, level and how far memories and specialisation went. Pressing it opens the
// companion's upgrade panel. Owned by the grid.
#pragma once

#include "engine/ui/control.h"
#include "game/global/game_records.h"

namespace game {

class FriendItemUi : public engine::Control {
public:
    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    const FriendDataPtr& get_data() const { return data_; }
    void set_data(FriendDataPtr data);

    void ready() override;

private:
    void apply();

    FriendDataPtr data_;
};

}  // namespace game
