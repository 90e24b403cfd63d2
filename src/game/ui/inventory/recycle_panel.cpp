/*
 * Collects the qualities the player toggles and, on confirmation, sells the bag's items of those
 * qualities. recycle works on the bag that Master holds: it first pays for and marks the items,
 * then asks for their removal over the EventBus, and finally reports the result as a tip. The
 * choice survives a recycling, so the button can be pressed again.
 */
#include "game/ui/inventory/recycle_panel.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/ui/base_button.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/items/inventory.h"
#include "game/items/inventory_item.h"
#include "game/ui/interface_click.h"
#include "game/ui/inventory/quality_filter.h"

namespace game {

namespace {}  // namespace

const engine::ClassInfo& RecyclePanel::static_class_info() {
    static const engine::ClassInfo info("RecyclePanel", &PagePanel::static_class_info());
    return info;
}

void RecyclePanel::ready() {
    if (engine::Node* filter = get_node("%Filter"))
        for_each_quality_toggle(*filter, [this](engine::BaseButton& toggle, Const::EQUIPMENT_QUALITY quality) {
            toggle.toggled.connect(*this, [this, quality](bool on) { choose(quality, on); });
        });
    else
        engine::log_warn("回收面板缺少品质开关列 Filter");
    if (auto* button = get_node_as<engine::BaseButton>("%YesBtn"))
        button->pressed.connect(*this, [this] {
            play_interface_click();
            recycle();
        });
    if (auto* button = get_node_as<engine::BaseButton>("%CancelBtn"))
        button->pressed.connect(*this, [this] { cancel(); });
}

// Switching off removes one entry, and does nothing if the quality was not chosen.
void RecyclePanel::choose(Const::EQUIPMENT_QUALITY quality, bool on) {
    if (on) {
        types_.push_back(quality);
        return;
    }
    const auto it = std::find(types_.begin(), types_.end(), quality);
    if (it != types_.end()) types_.erase(it);
}

// Items are taken by quality in the order chosen, then in bag order. With types_ {Y, X} and a bag
// of A (X, 10), B (Y, 25) and C (X, 5), it marks B, A, C, pays 40 coins and returns 3. Without a
// bag it returns 0 but still updates and reports.
std::size_t RecyclePanel::recycle() {
    auto& master = engine::service<Master>();
    EventBus& bus = engine::service<EventBus>();
    std::vector<InventoryItemPtr> marked;
    std::int64_t coins = 0;
    if (master.player_inventory) {
        const std::vector<InventoryItemPtr> items = master.player_inventory->item_list();
        for (const Const::EQUIPMENT_QUALITY quality : types_) {
            for (const InventoryItemPtr& item : items) {
                // The search in marked keeps an item from being paid for twice if its quality
                // stands in types_ more than once.
                if (item->quality != quality || std::find(marked.begin(), marked.end(), item) != marked.end()) continue;
                master.coins.add(item->price);
                coins += item->price;
                marked.push_back(item);
            }
        }
    }
    // Removal waits until the marking loops are done, and the single update_inventory comes after
    // the last removal, so listeners redraw the finished bag.
    for (const InventoryItemPtr& item : marked) {
        bus.recycle_equipment.emit();
        bus.remove_item.emit(item);
    }
    bus.update_inventory.emit();
    // An empty choice is tested first, because it also leaves marked empty and would otherwise get
    // the wrong message.
    if (types_.empty())
        bus.new_tips.emit("请先选择要回收的品质");
    else if (marked.empty())
        bus.new_tips.emit("没有可回收的装备");
    else
        bus.new_tips.emit(fmt::format("回收 {} 件装备，获得 {} 金币", marked.size(), coins));
    return marked.size();
}

// close_panel comes through here as well, so every way of closing it plays the click.
void RecyclePanel::cancel() {
    play_interface_click();
    queue_free();
}

}  // namespace game
