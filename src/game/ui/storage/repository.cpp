/*
 * Moves items between the player's bag and a repository saved with the slot, and shows both as
 * grids. A move_item signal reaches move_item(), which finds out which side holds the item and
 * moves it to the other. The bag is changed only through the remove_item and add_item signals,
 * while repo_ is changed directly. Completed moves, bag changes, loads and visibility changes all
 * lead to refresh(), which redraws the visible page and stores repo_.
 */
#include "game/ui/storage/repository.h"

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/ui/label.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/global/tessel_saver.h"
#include "game/items/bag_keeper.h"
#include "game/items/inventory_item.h"
#include "game/ui/storage/item_grid.h"
#include "game/ui/widgets/title_bar.h"

namespace game {

namespace {

std::string fill_text(const Inventory* inventory) {
    if (!inventory) return "";
    return std::to_string(inventory->count()) + "/" + std::to_string(inventory->size);
}

}  // namespace

Repository::Repository() : repo_(std::make_shared<Inventory>()) {}

const engine::ClassInfo& Repository::static_class_info() {
    // The lambda lets the property be added before the info becomes const; it runs once, on the
    // first call.
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("Repository", &engine::Control::static_class_info());
        i.property("repo_size", &Repository::get_repo_size, &Repository::set_repo_size);
        return i;
    }();
    return info;
}

void Repository::ready() {
    if (auto* bar = get_node_as<TitleBar>("%TitleBar")) bar->set_title_text(TITLE);
    const Inventory* bag = engine::service<Master>().player_inventory.get();
    // Cells are made here even if the page is hidden, when refresh() would do nothing; they stay
    // empty until a refresh fills them.
    if (auto* grid = get_node_as<engine::Control>("%InventoryItems"))
        sync_item_cells(*grid, bag ? bag->size : 0, ItemCell::MODE_MOVE);
    if (auto* grid = get_node_as<engine::Control>("%RepoItems"))
        sync_item_cells(*grid, repo_->size, ItemCell::MODE_MOVE);

    EventBus& bus = engine::service<EventBus>();
    bus.move_item.connect(*this, [this](InventoryItemPtr item) { move_item(item); });
    bus.load_save.connect(*this, [this] { load_save(); });
    // Drops go on being picked up while the page is open; the bag grid follows.
    bus.save_inventory.connect(*this, [this] {
        if (!moving_) refresh();
    });
    visibility_changed.connect(*this, [this] { refresh(); });
}

// The side is found by instance, with the bag asked first, and a full destination ends the move
// with a tip before anything has changed.
void Repository::move_item(const InventoryItemPtr& item) {
    Inventory* bag = engine::service<Master>().player_inventory.get();
    if (!item || !bag) {
        engine::log_warn("仓库: 没有物品或背包，无法移动");
        return;
    }
    EventBus& bus = engine::service<EventBus>();
    if (holds_item(*bag, item)) {
        if (repo_->is_full()) {
            bus.new_tips.emit(REPO_FULL_TIP);
            return;
        }
        moving_ = true;
        // The check below relies on the bag's handler having finished when emit returns.
        bus.remove_item.emit(item);
        // Only what really left the bag enters the repository: an item is never in both.
        if (!holds_item(*bag, item)) repo_->add_item(item);
        moving_ = false;
    } else if (holds_item(*repo_, item)) {
        if (bag->is_full()) {
            bus.new_tips.emit(BAG_FULL_TIP);
            return;
        }
        moving_ = true;
        bus.add_item.emit(item);
        // Only what the bag really took leaves the repository: an item is never lost between the two.
        if (holds_item(*bag, item)) repo_->remove_item(item);
        moving_ = false;
    } else {
        engine::log_warn("仓库: 物品 {} 既不在背包也不在仓库", item->name);
        return;
    }
    refresh();
}

// Fits both grids to the current capacities before filling them, so a bag or repository that has
// changed size gets the right number of cells. Without a bag its grid has no cells and its count
// is blank.
void Repository::refresh() {
    // A hidden page is skipped; visibility_changed calls this again when it is shown.
    if (!is_visible_in_tree()) return;
    const Inventory* bag = engine::service<Master>().player_inventory.get();
    if (auto* grid = get_node_as<engine::Control>("%InventoryItems"))
        show_items(sync_item_cells(*grid, bag ? bag->size : 0, ItemCell::MODE_MOVE), bag);
    if (auto* grid = get_node_as<engine::Control>("%RepoItems"))
        show_items(sync_item_cells(*grid, repo_->size, ItemCell::MODE_MOVE), repo_.get());
    if (auto* label = get_node_as<engine::Label>("%BagCount")) label->set_text(fill_text(bag));
    if (auto* label = get_node_as<engine::Label>("%RepoCount")) label->set_text(fill_text(repo_.get()));
    engine::service<TesselSaver>().set_data(SAVE_KEY, repo_);
}

void Repository::load_save() {
    const TesselSaver& saver = engine::service<TesselSaver>();
    // While stored_flyed_just_now() holds, the slot's repository is not read and the current one
    // stays, as it does when the key is absent.
    if (!stored_flyed_just_now(saver) && saver.has_key(SAVE_KEY)) {
        // A value that is not an Inventory gives null here, so repo_ is never replaced by an empty
        // pointer; the rest of the class uses it without a check.
        if (auto stored = saver.get_data(SAVE_KEY, engine::service<Master>().current_save_slot()).as<Inventory>())
            repo_ = std::move(stored);
        else
            engine::log_warn("存档键 {} 不是仓库，保留当前仓库", SAVE_KEY);
    }
    refresh();
}

}  // namespace game
