// BagKeeper: the model of the inventory page (the node `Bag` of the world scene). It owns the hero's bag, a
// shared Inventory of capacity 50 that Master.player_inventory always refers to, keeps it in the save store,
// reacts to the bag's signals as the page does, tells when the bag becomes full, and holds the automatic
// recycling setting with its rule.
// Drawing is the page's: it redraws on `changed` and calls auto_recycle() when it refreshes while open.
#pragma once

#include <cstddef>
#include <string>

#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/scene/node.h"
#include "game/global/const.h"
#include "game/global/game_records.h"
#include "game/items/inventory.h"

namespace game {

class TesselSaver;

// True while the store says the run was just reset by an ascension: owners of cleared data skip their load.
bool stored_flyed_just_now(const TesselSaver& saver);

class BagKeeper : public engine::Node {
public:
    static constexpr const char* INVENTORY_KEY = "inventory";
    static constexpr const char* SETTING_KEY = "inventory_auto_recycle_setting";
    // Automatic recycling works only while the bag holds at least its size minus this.
    static constexpr std::int64_t RECYCLE_MARGIN = 10;

    BagKeeper();

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // The page redraws on this: after every add, swap, load and recycling.
    engine::Signal<BagKeeper> changed;
    // The bag became full (true: later drops are lost) or has room again (false), whatever changed it.
    engine::Signal<BagKeeper, bool> full_changed;
    bool is_full() const { return inventory_->is_full(); }

    const InventoryPtr& get_inventory() const { return inventory_; }
    // Also makes Master.player_inventory refer to it.
    void set_inventory(InventoryPtr inventory);

    // The automatic recycling setting; every change is written under SETTING_KEY as {"active", "targets"},
    // the stored list being this very list.
    bool get_auto_recycle_is_active() const { return auto_recycle_is_active_; }
    void set_auto_recycle_is_active(bool active);
    // EQUIPMENT_QUALITY numbers, in the order they were chosen.
    const engine::ListPtr& get_auto_recycle_targets() const { return auto_recycle_targets_; }
    void set_auto_recycle_targets(engine::ListPtr targets);
    void add_auto_recycle_target(Const::EQUIPMENT_QUALITY quality);
    void remove_auto_recycle_target(Const::EQUIPMENT_QUALITY quality);

    // While active and the bag is nearly full: every item of a chosen quality (targets in order, items in bag
    // order) pays its price in coins and leaves the bag; update_inventory follows when any left. An item pays
    // once even when its quality was chosen twice. Gives how many items left.
    std::size_t auto_recycle();

    void ready() override;

private:
    void refresh() { changed.emit(); }
    // Raises full_changed when the bag's fullness differs from what was last told.
    void note_fill();
    void write_setting();
    void on_add_item(const InventoryItemPtr& item);
    void on_remove_item(const InventoryItemPtr& item);
    void on_save_inventory();
    void on_equipment_down_ok(const InventoryItemPtr& item, bool add_item);
    void on_load_save();

    InventoryPtr inventory_;
    bool told_full_ = false;
    bool auto_recycle_is_active_ = false;
    engine::ListPtr auto_recycle_targets_ = engine::make_list();
};

}  // namespace game
