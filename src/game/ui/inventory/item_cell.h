// ItemCell: one 150 × 150 cell of an item grid (prefab "Scene/UI/InventoryItem"): the quality background with
// its corner mark, the item's picture and name. A press opens the item tooltip in the form of the cell's press
// mode and then emits `pressed`. The grid that holds the cell owns it; the item is shared with the bag.
#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/control.h"
#include "game/global/game_records.h"

namespace game {

class ItemCell : public engine::Control {
public:
    // Press modes: the bag's (empty), the repository's and the forge picker's.
    static constexpr const char* MODE_MOVE = "move";
    static constexpr const char* MODE_DISPLAY = "display";
    static constexpr const char* EMPTY_BACKGROUND = "Assets/UI/Texture/ItemBgGray.png";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    const InventoryItemPtr& get_item() const { return item_; }
    // Shows the item at once (nullptr empties the cell).
    void set_item(InventoryItemPtr item);
    const std::string& get_press_mode() const { return press_mode_; }
    void set_press_mode(const std::string& mode) { press_mode_ = mode; }

    void update_ui();
    void clean();
    // What a click on the cell does.
    void press();

    // After the tooltip was told; carries the cell's item (nullptr for an empty cell).
    engine::Signal<ItemCell, InventoryItemPtr> pressed;

    void ready() override;

private:
    InventoryItemPtr item_;
    std::string press_mode_;
};

}  // namespace game
