// InventoryPage: the HUD's bag page (prefab "Scene/UI/Inventory"). It draws the world's bag (BagKeeper) as a
// grid of item cells and the worn items as one EquipmentSlot per kind, opens the recycle panel and the
// automatic recycling panel, and runs automatic recycling when it refreshes while open. The bag's signals are
// the model's; the page only draws and forwards. Owned by the HUD's page container.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/control.h"

namespace game {

class BagKeeper;
class EquipmentSlot;
class ItemCell;

class InventoryPage : public engine::Control {
public:
    static constexpr std::string_view SCENE = "Scene/UI/Inventory";
    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // Redraws the grid while the page is visible, then recycles automatically when that is on.
    void refresh();
    const std::vector<EquipmentSlot*>& get_slots() const { return slots_; }
    const std::vector<ItemCell*>& get_cells() const { return cells_; }
    void open_recycle_panel();
    void show_auto_recycle_panel(bool show);

    void ready() override;

private:
    void build_grid(std::size_t count);
    void gather_slots();
    void connect_buttons();
    void connect_auto_recycle_panel();
    // The panel's controls show the setting the bag holds, without changing it.
    void show_auto_recycle_setting();
    void on_visibility_changed();

    engine::WeakRef<BagKeeper> bag_;
    std::vector<EquipmentSlot*> slots_;
    std::vector<ItemCell*> cells_;
    bool showing_setting_ = false;
};

}  // namespace game
