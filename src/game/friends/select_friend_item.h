// SelectFriendItem: one row of the roster's picker (prefab "Scene/UI/SelectFriendItem"): an owned companion with
// its portrait, quality and level, and the button that deploys it. Owned by the picker's list.
#pragma once

#include <string_view>

#include "engine/core/signal.h"
#include "engine/ui/control.h"
#include "game/global/game_records.h"

namespace game {

class SelectFriendItem : public engine::Control {
public:
    static constexpr std::string_view SCENE = "Scene/UI/SelectFriendItem";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    const FriendDataPtr& get_data() const { return data_; }
    void set_data(FriendDataPtr data);

    engine::Signal<SelectFriendItem, FriendDataPtr> selected;

    void ready() override;

private:
    void apply();

    FriendDataPtr data_;
};

}  // namespace game
