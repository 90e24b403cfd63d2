// LevelUpPanel: the companion panel's level-up sub-panel (prefab "Scene/UI/LevelUpPanel", placed in the panel): one
// chip per kind of experience book with the count held, a slider for how many of the chosen kind to spend, the
// level they reach shown beforehand, and the button that spends them and levels the companion's record. The
// companion panel sets `friend_data` and calls update_ui(); `cancel` asks it to hide this. Owned by that panel.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/signal.h"
#include "game/global/const.h"
#include "game/global/game_records.h"
#include "game/ui/page_host.h"

namespace game {

class LevelUpPanel : public PagePanel {
public:
    static constexpr std::string_view SCENE = "Scene/UI/LevelUpPanel";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    const CharacterDataPtr& get_friend_data() const { return friend_data_; }
    void set_friend_data(CharacterDataPtr data) { friend_data_ = std::move(data); }
    // The level the slider's books reach; the companion's own level while nothing is previewed.
    std::int64_t previewed_level() const;

    engine::Signal<LevelUpPanel> cancel;
    // Books were spent (with the levels they gave).
    engine::Signal<LevelUpPanel, std::int64_t> spent;

    // The level label, the book chips and the bar drawn again.
    void update_ui();
    // A book kind chosen: the slider runs from 1 to the count held (hidden for none).
    void select_book(Const::MONEY_TYPE book);
    void preview();
    void confirm();

    void close_panel() override;
    void ready() override;

private:
    void show_level(std::int64_t level);
    void show_bar();
    std::int64_t slider_books() const;

    CharacterDataPtr friend_data_;
    Const::MONEY_TYPE current_select_ = Const::MONEY_TYPE::NONE;
    double sim_all_xp_ = 0;
    bool simed_ = false;
};

}  // namespace game
