// FriendsItem: one deploy slot of the roster page (prefab "Scene/UI/FriendsItem"): the companion standing in it,
// or "暂无". Its change button asks for the picker while empty ("选择") and empties the slot while filled ("卸下");
// its info button opens the companion's upgrade panel. It shows what FriendsState holds for its `id` and changes
// it only through the state. Owned by the roster page.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/ui/control.h"
#include "game/global/game_records.h"

namespace game {

class FriendsItem : public engine::Control {
public:
    static constexpr std::string_view SCENE = "Scene/UI/FriendsItem";
    static constexpr const char* CHOOSE = "选择";
    static constexpr const char* TAKE_OFF = "卸下";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    std::int64_t get_id() const { return id_; }
    void set_id(std::int64_t id) { id_ = id; }
    // The companion shown; nothing while the slot is empty.
    const FriendDataPtr& get_data() const { return data_; }

    // The empty slot asks for the picker, with its id.
    engine::Signal<FriendsItem, std::int64_t> change_btn_click;

    void refresh();
    void press_change();
    void press_info();

    void ready() override;

private:
    std::int64_t id_ = 1;
    FriendDataPtr data_;
};

}  // namespace game
