// RankingListItem (prefab "Scene/UI/RankingListItem"): one row of the ranking page, a place "#n", the name and
// "战力：n". The page's own line at its foot has `is_player` set: whenever it is shown it takes the hero's current
// power and name and hides its place. Names are shown as plain text, whatever they hold. Owned by its list.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/control.h"

namespace game {

class RankingListItem : public engine::Control {
public:
    static constexpr std::string_view SCENE = "Scene/UI/RankingListItem";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    std::string player_name;
    std::int64_t score = 0;
    int rank_sort = 0;  // 1-based place
    bool is_player = false;

    bool get_is_player() const { return is_player; }
    void set_is_player(bool v) { is_player = v; }

    void refresh();
    // The hero's current power and name, without a place.
    void show_player_line();
    void ready() override;
};

}  // namespace game
