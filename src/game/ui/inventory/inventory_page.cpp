/*
 * Shows the bag held by BagKeeper and passes the player's recycling choices back to it. ready
 * gathers the slots, wires the controls and builds the cells; after that the bag's changed signal
 * and the page's own visibility both lead to refresh, which does nothing while the page is hidden.
 * The page holds the bag weakly, so each handler fetches it again and gives up if it is gone.
 * showing_setting_ separates the player's toggles from those the page sets itself.
 */
#include "game/ui/inventory/inventory_page.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "game/global/builder.h"
#include "game/items/bag_keeper.h"
#include "game/items/inventory.h"
#include "game/ui/interface_click.h"
#include "game/ui/inventory/equipment_slot.h"
#include "game/ui/inventory/inventory_models.h"
#include "game/ui/inventory/item_cell.h"
#include "game/ui/inventory/quality_filter.h"
#include "game/ui/widgets/title_bar.h"

namespace game {

namespace {}  // namespace

const engine::ClassInfo& InventoryPage::static_class_info() {
    static const engine::ClassInfo info("InventoryPage", &engine::Control::static_class_info());
    return info;
}

// The button handlers are connected before bag_ is set, which works because they read it only when
// they run. Without a bag the page still opens its panels but has no cells.
void InventoryPage::ready() {
    if (auto* bar = get_node_as<TitleBar>("%TitleBar")) bar->set_title_text("背包");
    gather_slots();
    connect_buttons();
    connect_auto_recycle_panel();
    show_auto_recycle_panel(false);
    if (BagKeeper* bag = find_bag_keeper(*this)) {
        bag_ = bag;
        bag->changed.connect(*this, [this] { refresh(); });
        // A negative size counts as zero: -3 would otherwise turn into an enormous unsigned cell
        // count.
        build_grid(static_cast<std::size_t>(std::max<std::int64_t>(0, bag->get_inventory()->size)));
    }
    visibility_changed.connect(*this, [this] { on_visibility_changed(); });
    refresh();
}

// Slots are kept as plain pointers in column order, while the scene tree goes on owning them.
// Children of another type are passed over silently; a missing column is logged and the other one
// is still read.
void InventoryPage::gather_slots() {
    for (const char* column : {"%SlotsUI1", "%SlotsUI2"}) {
        engine::Node* node = get_node(column);
        if (!node) {
            engine::log_warn("背包页缺少装备栏 {}", column);
            continue;
        }
        for (engine::Node* child : node->get_children())
            if (auto* slot = dynamic_cast<EquipmentSlot*>(child)) slots_.push_back(slot);
    }
}

// Replaces the whole grid. If a prefab turns out not to be an ItemCell, building stops there and
// the cells already made stay in use.
void InventoryPage::build_grid(std::size_t count) {
    auto* grid = get_node("%Items");
    if (!grid) {
        engine::log_warn("背包页缺少物品格 Items");
        return;
    }
    for (ItemCell* cell : cells_) cell->queue_free();
    // Cleared together with the freeing, so that refresh cannot write to cells that are on their
    // way out.
    cells_.clear();
    Builder& builder = engine::service<Builder>();
    for (std::size_t i = 0; i < count; ++i) {
        std::unique_ptr<engine::Node> node = builder.build_a_inventory_item();
        auto* cell = dynamic_cast<ItemCell*>(node.get());
        if (!cell) {
            engine::log_warn("物品格预制体不是 ItemCell");
            return;
        }
        cell->set_name("Cell" + std::to_string(i));
        // The grid takes ownership here; the plain cell pointer was taken beforehand because node
        // is empty after the move.
        grid->add_child(std::move(node));
        cells_.push_back(cell);
    }
}

void InventoryPage::connect_buttons() {
    if (auto* button = get_node_as<engine::BaseButton>("%RecycleBtn"))
        button->pressed.connect(*this, [this] {
            play_interface_click();
            open_recycle_panel();
        });
    if (auto* button = get_node_as<engine::BaseButton>("%AutoRecycleBtn"))
        button->pressed.connect(*this, [this] {
            play_interface_click();
            show_auto_recycle_panel(true);
        });
}

void InventoryPage::connect_auto_recycle_panel() {
    if (auto* button = get_node_as<engine::BaseButton>("%CancelBtn"))
        button->pressed.connect(*this, [this] {
            play_interface_click();
            show_auto_recycle_panel(false);
        });
    if (auto* check = get_node_as<engine::BaseButton>("%ActiveCheckBox"))
        check->toggled.connect(*this, [this](bool on) {
            // While the page itself is setting the check box, the signal must not be written back
            // to the bag.
            if (BagKeeper* bag = bag_.get(); bag && !showing_setting_) bag->set_auto_recycle_is_active(on);
        });
    engine::Node* filter = get_node("%Filter");
    if (!filter) {
        engine::log_warn("背包页缺少品质开关列 Filter");
        return;
    }
    for_each_quality_toggle(*filter, [this](engine::BaseButton& toggle, Const::EQUIPMENT_QUALITY quality) {
        toggle.toggled.connect(*this, [this, quality](bool on) {
            BagKeeper* bag = bag_.get();
            if (!bag || showing_setting_) return;
            if (on)
                bag->add_auto_recycle_target(quality);
            else
                bag->remove_auto_recycle_target(quality);
        });
    });
}

// Copies the bag's setting into the controls. The flag is raised around every set_button_pressed
// call, so toggled signals raised by them are ignored by the handlers; it must be lowered again
// before returning, or the player's own clicks would be dropped.
void InventoryPage::show_auto_recycle_setting() {
    BagKeeper* bag = bag_.get();
    if (!bag) return;
    showing_setting_ = true;
    if (auto* check = get_node_as<engine::BaseButton>("%ActiveCheckBox"))
        check->set_button_pressed(bag->get_auto_recycle_is_active());
    if (engine::Node* filter = get_node("%Filter")) {
        const auto& targets = bag->get_auto_recycle_targets()->items;
        for_each_quality_toggle(*filter, [&targets](engine::BaseButton& toggle, Const::EQUIPMENT_QUALITY quality) {
            // The targets are stored as Variants, so the quality is wrapped as a 64-bit integer to
            // be comparable with them.
            const engine::Variant number(static_cast<std::int64_t>(quality));
            toggle.set_button_pressed(std::find(targets.begin(), targets.end(), number) != targets.end());
        });
    }
    showing_setting_ = false;
}

// The setting is read before the panel appears, so it never opens with stale toggles. Hiding needs
// no read.
void InventoryPage::show_auto_recycle_panel(bool show) {
    if (show) show_auto_recycle_setting();
    if (auto* panel = get_node_as<engine::Control>("%AutoRecyclePanel")) panel->set_visible(show);
}

// The page becomes the panel's owner through add_child. A null result from the builder is logged
// and leaves the page unchanged.
void InventoryPage::open_recycle_panel() {
    std::unique_ptr<engine::Node> panel = engine::service<Builder>().build_a_recycle_panel();
    if (!panel) {
        engine::log_warn("回收面板无法创建");
        return;
    }
    add_child(std::move(panel));
}

// The signal also arrives on hiding, hence the first check. On showing, the grid and the controls
// catch up with whatever changed while refresh was being skipped.
void InventoryPage::on_visibility_changed() {
    if (!is_visible_in_tree()) return;
    engine::log_info("更新背包UI");
    show_auto_recycle_setting();
    refresh();
}

void InventoryPage::refresh() {
    BagKeeper* bag = bag_.get();
    if (!bag || !is_visible_in_tree()) return;
    const InventoryPtr& inventory = bag->get_inventory();
    // A loaded bag may be of another capacity than the one the grid was made for.
    if (cells_.size() != static_cast<std::size_t>(std::max<std::int64_t>(0, inventory->size)))
        build_grid(static_cast<std::size_t>(std::max<std::int64_t>(0, inventory->size)));
    const std::vector<InventoryItemPtr> items = inventory->item_list();
    // Every cell is written, so leftovers are cleared: with 30 cells and 12 items, cells 0 to 11
    // show items and 12 to 29 get nullptr. Items beyond the last cell are not drawn.
    for (std::size_t i = 0; i < cells_.size(); ++i) cells_[i]->set_item(i < items.size() ? items[i] : nullptr);
    if (auto* label = get_node_as<engine::Label>("%CapacityLabel"))
        label->set_text(fmt::format("容量 {} / {}", inventory->count(), inventory->size));
    // Emits update_inventory when something went, which redraws once more.
    bag->auto_recycle();
}

}  // namespace game
