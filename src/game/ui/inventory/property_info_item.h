// PropertyInfoItem: one stat row of the character page (prefab "Scene/UI/PropertyInfoItem"): the stat's display
// name and its value with two decimals, read from the hero's computed record or from a record it is given.
// The layout names each row after the stat it shows. Owned by the grid that holds it.
#pragma once

#include <string>

#include "engine/ui/control.h"
#include "game/global/game_records.h"

namespace game {

class PropertyInfoItem : public engine::Control {
public:
    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    const std::string& get_title() const { return title_; }
    // The name of the CharacterData stat shown; the row's name when not given.
    std::string get_value_index() const { return value_index_.empty() ? title_ : value_index_; }
    void set_value_index(std::string stat) { value_index_ = std::move(stat); }
    bool get_watch_player() const { return watch_player_; }
    void set_watch_player(bool watch) { watch_player_ = watch; }
    const CharacterDataPtr& get_watch_data() const { return watch_data_; }
    // Also refreshes the row.
    void set_watch_data(CharacterDataPtr data);

    // Nothing while hidden.
    void update_value();

    void ready() override;

private:
    std::string title_;
    std::string value_index_;
    bool watch_player_ = true;
    CharacterDataPtr watch_data_;
};

}  // namespace game
