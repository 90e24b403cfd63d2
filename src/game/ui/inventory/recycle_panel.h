// RecyclePanel: the manual recycling panel (prefab "Scene/UI/RecyclePanel"), made by the inventory page as its
// child. The chosen qualities' bag items are paid out at their price in coins and removed; the panel stays open
// until Cancel removes it (or Escape, or leaving the page). The page owns it while it is open.
#pragma once

#include <cstddef>
#include <vector>

#include "game/global/const.h"
#include "game/ui/page_host.h"

namespace game {

class RecyclePanel : public PagePanel {
public:
    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // The chosen qualities, in the order they were chosen.
    const std::vector<Const::EQUIPMENT_QUALITY>& get_types() const { return types_; }
    // YesBtn: recycles and tells the player what it brought; gives how many items went.
    std::size_t recycle();
    // CancelBtn.
    void cancel();
    void close_panel() override { cancel(); }

    void ready() override;

private:
    void choose(Const::EQUIPMENT_QUALITY quality, bool on);

    std::vector<Const::EQUIPMENT_QUALITY> types_;
};

}  // namespace game
