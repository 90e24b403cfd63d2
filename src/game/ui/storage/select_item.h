// SelectItem: the forge's item picker (prefab "Scene/UI/SelectItem"): the bag as a grid of cells in "display"
// mode (a press shows the item's tooltip without a button and selects it), the title bar `STitleBar` and the
// button `SYesBtn`, which hands the choice to the forge and hides the picker. It keeps its cells for its whole
// life; only their items change. Escape and leaving the page run its cancel. Owned by the forge page that shows it.
#pragma once

#include <functional>

#include "engine/core/object.h"
#include "game/global/game_records.h"
#include "game/ui/page_host.h"

namespace game {

class ForgeTarget;

class SelectItem : public PagePanel {
public:
    static constexpr const char* TITLE = "选择装备";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // The forge that receives the choice; kept weakly. Without one the nearest ForgeTarget above the picker.
    void set_forge_room(engine::Node* forge) { forge_room_ = engine::WeakRef<engine::Node>(forge); }
    ForgeTarget* get_forge_room() const;

    // The item of the cell pressed last; nullptr before any press, after an empty cell and when shown anew.
    const InventoryItemPtr& get_selected_item() const { return selected_item_; }

    // What the title bar's back button does; by default the click and the picker hides.
    std::function<void()> cancel_event;
    void close_panel() override {
        if (cancel_event) cancel_event();
    }

    // Cell i shows the bag's item i; the rest are empty.
    void refresh();
    // The forge gets a deep copy of the selected item to work on and the item itself; then the picker hides.
    // Before anything was selected it does nothing: the forge needs an item.
    void press_yes();

    void ready() override;

private:
    void visibility_turned();

    engine::WeakRef<engine::Node> forge_room_;
    InventoryItemPtr selected_item_;
};

}  // namespace game
