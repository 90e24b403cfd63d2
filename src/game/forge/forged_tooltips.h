// ForgedTooltips: the forge's result strip: the item before (`OriginTooltip`) and after (`ForgedTooltip`) side by
// side, both passive item tooltips, with the lines the forge changed marked: a new affix with a green "＋", a lost
// one dimmed. `AYesBtn` accepts the result into the bag item, `ACancelBtn` (and Escape) only hides the strip.
// Owned by the forge page (`forged_panel`), over which it opens.
#pragma once

#include "engine/core/object.h"
#include "game/global/game_records.h"
#include "game/ui/page_host.h"

namespace game {

class ForgeRoom;

class ForgedTooltips : public PagePanel {
public:
    static constexpr const char* NEW_MARK = "[color=#7FD46B]＋[/color] ";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // The nearest forge page above the strip.
    ForgeRoom* get_forged_panel() const;

    // Both tooltips drawn, the changes marked, the strip shown.
    void show_result(const InventoryItemPtr& origin, const InventoryItemPtr& forged);

    void ready() override;
};

}  // namespace game
