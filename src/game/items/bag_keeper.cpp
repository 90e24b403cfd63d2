/*
 * Keeps the player's bag and its recycling setting in step with the event bus, the save store and
 * Master. ready() hands the bag to Master and connects the handlers; from then on bus signals
 * drive most of the work. save_inventory puts the bag into the save store's active set, which is
 * memory and not yet a file, and load_save takes it back out. The bag is a shared object that
 * Master and the store also refer to, so replacing it means telling them as well.
 */
#include "game/items/bag_keeper.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/global/tessel_saver.h"
#include "game/items/inventory_item.h"

namespace game {

bool stored_flyed_just_now(const TesselSaver& saver) {
    return saver.has_key("flyed_just_now") && saver.get_data("flyed_just_now").to_bool();
}

BagKeeper::BagKeeper() : inventory_(std::make_shared<Inventory>()) {}

const engine::ClassInfo& BagKeeper::static_class_info() {
    static const engine::ClassInfo info("BagKeeper", &engine::Node::static_class_info());
    return info;
}

void BagKeeper::set_inventory(InventoryPtr inventory) {
    // Null is ignored, so inventory_ always points at a bag and the other methods use it without a
    // test.
    if (!inventory) return;
    inventory_ = std::move(inventory);
    engine::service<Master>().player_inventory = inventory_;
}

void BagKeeper::write_setting() {
    // Both halves are written together on each change, because on_load_save() reads them back from
    // this single key.
    auto setting = engine::make_map();
    setting->set("active", auto_recycle_is_active_);
    setting->set("targets", auto_recycle_targets_);
    engine::service<TesselSaver>().set_data(SETTING_KEY, setting);
}

void BagKeeper::set_auto_recycle_is_active(bool active) {
    auto_recycle_is_active_ = active;
    write_setting();
}

void BagKeeper::set_auto_recycle_targets(engine::ListPtr targets) {
    auto_recycle_targets_ = targets ? std::move(targets) : engine::make_list();
    write_setting();
}

void BagKeeper::add_auto_recycle_target(Const::EQUIPMENT_QUALITY quality) {
    auto_recycle_targets_->items.emplace_back(static_cast<std::int64_t>(quality));
    write_setting();
}

void BagKeeper::remove_auto_recycle_target(Const::EQUIPMENT_QUALITY quality) {
    auto& list = auto_recycle_targets_->items;
    const auto it = std::find(list.begin(), list.end(), engine::Variant(static_cast<std::int64_t>(quality)));
    if (it != list.end()) list.erase(it);
    write_setting();
}

std::size_t BagKeeper::auto_recycle() {
    // Starts once at most RECYCLE_MARGIN places are free: with a size of 100 and a margin of 5,
    // from 95 items on.
    if (!auto_recycle_is_active_ || inventory_->count() < inventory_->size - RECYCLE_MARGIN) return 0;
    auto& master = engine::service<Master>();
    const std::vector<InventoryItemPtr> items = inventory_->item_list();
    std::vector<InventoryItemPtr> marked;
    for (const engine::Variant& target : auto_recycle_targets_->items) {
        const auto quality = static_cast<Const::EQUIPMENT_QUALITY>(target.to_int(-1));
        for (const InventoryItemPtr& item : items) {
            // An item already marked is skipped, so a quality listed twice among the targets does
            // not pay its price twice. Removal waits until the loops are done.
            if (item->quality != quality || std::find(marked.begin(), marked.end(), item) != marked.end()) continue;
            master.coins.add(item->price);
            marked.push_back(item);
        }
    }
    for (const InventoryItemPtr& item : marked) inventory_->remove_item(item);
    if (!marked.empty()) engine::service<EventBus>().update_inventory.emit();
    return marked.size();
}

void BagKeeper::ready() {
    // Gives Master the bag made by the constructor, before any handler can run. Passing the member
    // itself is fine, as the parameter is a separate shared pointer.
    set_inventory(inventory_);
    EventBus& bus = engine::service<EventBus>();
    bus.update_inventory.connect(*this, [this] { refresh(); });
    bus.save_inventory.connect(*this, [this] { on_save_inventory(); });
    bus.add_item.connect(*this, [this](InventoryItemPtr item) { on_add_item(item); });
    bus.remove_item.connect(*this, [this](InventoryItemPtr item) { on_remove_item(item); });
    bus.equipment_down_ok.connect(*this, [this](Const::EQUIPMENT_TYPE, InventoryItemPtr item, bool add_item) {
        on_equipment_down_ok(item, add_item);
    });
    bus.load_save.connect(*this, [this] { on_load_save(); });
}

void BagKeeper::on_add_item(const InventoryItemPtr& item) {
    EventBus& bus = engine::service<EventBus>();
    // Raised also when the bag then refuses the item: the quest counts what was found.
    if (item && item->quality == Const::EQUIPMENT_QUALITY::GOLD) bus.player_getd_gold_equipment.emit();
    inventory_->add_item(item);
    // Leads to on_save_inventory(), which stores the bag and checks whether it has become full.
    bus.save_inventory.emit();
    refresh();
}

void BagKeeper::on_remove_item(const InventoryItemPtr& item) {
    inventory_->remove_item(item);
    engine::service<EventBus>().save_inventory.emit();
}

void BagKeeper::on_save_inventory() {
    // Set again each time because the store keeps a reference to one bag object; after
    // set_inventory() swaps the bag, it would otherwise go on saving the old one.
    engine::service<TesselSaver>().set_data(INVENTORY_KEY, inventory_);
    engine::log_info("背包存档");
    // Every change of an inventory is announced here, also the rewards that fill the bag directly.
    note_fill();
}

void BagKeeper::note_fill() {
    if (is_full() == told_full_) return;
    // Updated before the signal, so a handler that changes the bag and gets back here compares
    // with the new state. Full, still full, then not full emits true once and false once.
    told_full_ = is_full();
    full_changed.emit(told_full_);
}

void BagKeeper::on_equipment_down_ok(const InventoryItemPtr& item, bool add_item) {
    if (add_item) inventory_->add_item(item);
    engine::service<EventBus>().change_item_tooltip_state.emit(nullptr);
    refresh();
}

void BagKeeper::on_load_save() {
    const TesselSaver& saver = engine::service<TesselSaver>();
    if (!stored_flyed_just_now(saver)) {
        if (saver.has_key(INVENTORY_KEY)) {
            if (auto stored = saver.get_data(INVENTORY_KEY).as<Inventory>())
                inventory_ = std::move(stored);
            else
                engine::log_warn("存档键 {} 不是背包，保留当前背包", INVENTORY_KEY);
        }
        if (saver.has_key(SETTING_KEY)) {
            if (const engine::MapPtr setting = saver.get_data(SETTING_KEY).as_map()) {
                // Each half keeps its current value when missing or of the wrong kind. The members
                // are set directly, since the setters would write the setting back while only one
                // half is loaded.
                if (const engine::Variant* active = setting->find("active"))
                    auto_recycle_is_active_ = active->to_bool(auto_recycle_is_active_);
                if (const engine::Variant* targets = setting->find("targets"); targets && targets->as_list())
                    auto_recycle_targets_ = targets->as_list();
            }
        }
    }
    // After an ascension the fresh bag stays; Master refers to the bag in every case.
    set_inventory(inventory_);
    // Loading emits no save_inventory, so a difference in fill between the old and the loaded bag
    // has to be announced from here.
    note_fill();
    refresh();
}

}  // namespace game
