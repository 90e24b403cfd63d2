// Repository: the HUD page REPO (prefab "Scene/UI/Repository"), a second item store beside the bag. It shows the
// bag grid `InventoryItems` above the repository grid `RepoItems`; pressing an item offers "移动" in the tooltip,
// and the move goes to the other store. The page owns the repository record (save key "repo"); the bag stays the
// inventory page's, changed only through add_item / remove_item. Owned by the HUD's page container.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/ui/control.h"
#include "game/global/game_records.h"
#include "game/items/inventory.h"

namespace game {

class Repository : public engine::Control {
public:
    static constexpr std::string_view SCENE = "Scene/UI/Repository";
    static constexpr const char* SAVE_KEY = "repo";
    static constexpr const char* TITLE = "仓库";
    static constexpr const char* REPO_FULL_TIP = "仓库已满";
    static constexpr const char* BAG_FULL_TIP = "背包已满";

    Repository();

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    const InventoryPtr& get_repo() const { return repo_; }
    // Capacity of the fresh repository; the layout sets it (a loaded record brings its own).
    std::int64_t get_repo_size() const { return repo_->size; }
    void set_repo_size(std::int64_t size) { repo_->size = size; }

    // To the repository when the bag holds this very item, else back to the bag when the repository does.
    // Refused with a tip when the other side is full.
    void move_item(const InventoryItemPtr& item);
    // While shown: both grids show their items in order, and the repository is written under SAVE_KEY.
    void refresh();
    // Reads SAVE_KEY, unless the run was just reset by an ascension.
    void load_save();

    void ready() override;

private:
    InventoryPtr repo_;
    // Set while a move is half done, so the bag's change signal does not redraw in the middle of it.
    bool moving_ = false;
};

}  // namespace game
