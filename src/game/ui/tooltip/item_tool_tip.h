// ItemToolTip: the panel that shows one item in full (prefab "Scene/UI/ItemToolTip"): quality bar, name, kind,
// price, picture on its quality cell, main affix, prefixes and suffixes, and the one action button that equips,
// unequips or moves the item. The HUD owns two: the active one, which answers change_item_tooltip_state, and a
// passive one (`differed_item`) that shows the worn item above the pressed one. The forge holds passive ones too.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/object.h"
#include "engine/ui/panel.h"
#include "game/global/game_records.h"

namespace game {

class ItemToolTip : public engine::PanelContainer {
public:
    static constexpr std::string_view SCENE = "Scene/UI/ItemToolTip";
    // What the action button does: move to the other store, take off, put on.
    enum class State { MOVE, DOWN, UP };
    static constexpr const char* EQUIP_TEXT = "装备";
    static constexpr const char* UNEQUIP_TEXT = "卸下";
    static constexpr const char* MOVE_TEXT = "移动";

    ItemToolTip();

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // The panel never shows its action button.
    bool get_hide_yes_btn() const { return hide_yes_btn_; }
    void set_hide_yes_btn(bool hide);
    // A passive panel: hidden and buttonless from the start, listening to nothing; its holder draws it.
    bool get_differed_item() const { return differed_item_; }
    void set_differed_item(bool differed) { differed_item_ = differed; }
    // The passive panel that shows the worn item in a comparison; kept weakly (nullptr when gone).
    ItemToolTip* get_target_differ_item() const { return target_differ_item_.get(); }
    void set_target_differ_item(ItemToolTip* panel) { target_differ_item_ = engine::WeakRef<ItemToolTip>(panel); }

    const InventoryItemPtr& get_item() const { return item_; }
    void set_item(InventoryItemPtr item) { item_ = std::move(item); }
    State get_current_state() const { return current_state_; }

    // The handler of change_item_tooltip_state (see the HUD's senders: equip, compare, unequip, move, display).
    void change_state(const InventoryItemPtr& item, bool down = false, bool move = false, bool display = false,
                      bool differ = false, const InventoryItemPtr& differ_item = nullptr);
    // Redraws from `item`, shows the panel and places it beside the pointer; `differ` puts it directly below its
    // comparison panel instead.
    void update_ui(bool differ = false);
    // The action button: asks for the move, the unequip or the equip, then closes.
    void press_use();
    // Hides this panel and its comparison panel.
    void close();

    // Where the pointer is on the canvas; tests and the forge may replace it.
    std::function<engine::Vec2()> pointer_position;

    void ready() override;

private:
    void redraw();
    void place(bool differ);
    // The panel's laid-out size for the current content.
    engine::Vec2 measured_size();
    void move_to_canvas(engine::Vec2 at);
    void toggle_display();

    bool hide_yes_btn_ = false;
    bool differed_item_ = false;
    engine::WeakRef<ItemToolTip> target_differ_item_;
    InventoryItemPtr item_;
    // Stands in for the item after a second press on it closed the panel, so the next press opens again.
    InventoryItemPtr temp_item_;
    State current_state_ = State::UP;
};

}  // namespace game
