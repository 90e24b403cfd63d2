// ForgeRoom: the HUD page FORGE (prefab "Scene/UI/Forge"). The player picks a bag item through the picker
// `SelectItem`, may lock prefix and suffix rows and type a new name, pays the crafting currencies of the cost table
// and sees the result beside the item (`Tooltips`); accepting writes it into the bag item, cancelling discards it
// (the payment stays spent). Every forge raises enhance_a_equipment. Nothing of the forge is saved by itself: an
// accepted result changes the bag item, and the bag is written at once. Owned by the HUD's page container.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/control.h"
#include "game/global/game_records.h"
#include "game/ui/storage/forge_target.h"

namespace game {

class ForgeAffix;

class ForgeRoom : public engine::Control, public ForgeTarget {
public:
    static constexpr std::string_view SCENE = "Scene/UI/Forge";
    static constexpr const char* TITLE = "锻造";
    static constexpr const char* NO_ITEM_TEXT = "选择装备";
    static constexpr const char* NOT_ENOUGH_TIP = "货币不足";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    const InventoryItemPtr& get_ture_item() const { return ture_item_; }
    void set_ture_item(InventoryItemPtr item) override { ture_item_ = std::move(item); }
    const InventoryItemPtr& get_current_item() const { return current_item_; }
    // An item recomputes the cost and redraws the page; none changes nothing by itself.
    void set_current_item(InventoryItemPtr item) override;
    const InventoryItemPtr& get_forged_item() const { return forged_item_; }
    // Currency key -> what the next forge takes.
    const std::map<std::string, std::int64_t>& get_cost() const { return cost_; }

    void update_cost();
    void update_ui();
    // Pays, rerolls the unlocked rows, names the result and shows it beside the item.
    void forge();
    // The result into the bag item; the page then shows the changed item at its new cost.
    void accept_forged();

    void ready() override;

private:
    // Removed and made again: one row per affix of the list.
    void fill_rows(std::string_view list, const engine::ListPtr& affixes);
    std::vector<ForgeAffix*> rows(std::string_view list) const;
    // False, with the tip, when any balance is below its cost; else every cost is paid.
    bool pay();
    // The list of a forged row set: the kept and new affixes in row order, the dropped left out.
    engine::ListPtr reroll(std::string_view list, double bonus);
    void flash();
    void clear_item();

    InventoryItemPtr ture_item_;
    InventoryItemPtr current_item_;
    InventoryItemPtr forged_item_;
    std::map<std::string, std::int64_t> cost_{{"white", 0}, {"blue", 0}, {"purple", 0}, {"yellow", 0}};
};

}  // namespace game
