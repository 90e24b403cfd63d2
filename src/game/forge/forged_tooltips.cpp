/*
 * Draws the two versions of an item and marks where their affix texts differ. Each tooltip is
 * first filled from its own item and then compared with the texts of the other item's record, so
 * marks put on one side cannot disturb the other. The buttons reach the forge page by walking up
 * the tree.
 */
#include "game/forge/forged_tooltips.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/forge/forge_room.h"
#include "game/items/inventory_item.h"
#include "game/ui/interface_click.h"
#include "game/ui/tooltip/item_tool_tip.h"

namespace game {

namespace {

// A lost line keeps its text but fades, so the player still reads what went.
constexpr engine::Color LOST_TINT{1, 1, 1, 0.4};

// Prefix and suffix texts go into one list, so a text found in either group of the other item
// counts as present.
std::vector<std::string> descs_of(const InventoryItem& item) {
    std::vector<std::string> descs;
    for (const auto& list : {item.pre_affix_list(), item.buf_affix_list()})
        for (const AffixItemPtr& affix : list) descs.push_back(affix->desc);
    return descs;
}

// Marks every affix line of `tooltip` whose text `other` lacks: as new on the result, as lost on the original.
void mark_changes(ItemToolTip& tooltip, const std::vector<std::string>& other, bool result) {
    for (const char* list : {"%PreAffixeLabels", "%BufAffixeLabels"}) {
        auto* lines = tooltip.get_node_as<engine::Control>(list);
        if (!lines) continue;
        for (std::size_t i = 0; i < lines->get_child_count(); ++i) {
            auto* line = dynamic_cast<engine::Label*>(lines->get_child(i));
            // Only presence is tested, not number: if one item has the same text twice and the
            // other once, no line is marked.
            if (!line || std::find(other.begin(), other.end(), line->get_text()) != other.end()) continue;
            if (result)
                line->set_text(ForgedTooltips::NEW_MARK + line->get_text());
            else
                line->set_modulate(LOST_TINT);
        }
    }
}

void show_tooltip(ItemToolTip* tooltip, const InventoryItemPtr& item, const InventoryItemPtr& other, bool result) {
    if (!tooltip) return;
    tooltip->set_item(item);
    // The lines must hold the item's plain texts before they are compared and marked, so the
    // drawing comes first.
    tooltip->update_ui();
    // Without a second item there is nothing to compare, and the tooltip stays unmarked.
    if (item && other) mark_changes(*tooltip, descs_of(*other), result);
}

}  // namespace

const engine::ClassInfo& ForgedTooltips::static_class_info() {
    static const engine::ClassInfo info("ForgedTooltips", &PagePanel::static_class_info());
    return info;
}

// Searching upwards lets the strip sit at any depth inside the page. Without a page above it the
// result is nullptr, and accepting then just hides the strip.
ForgeRoom* ForgedTooltips::get_forged_panel() const {
    for (engine::Node* node = get_parent(); node; node = node->get_parent())
        if (auto* room = dynamic_cast<ForgeRoom*>(node)) return room;
    return nullptr;
}

void ForgedTooltips::ready() {
    if (auto* yes = get_node_as<engine::BaseButton>("%AYesBtn")) {
        yes->pressed.connect(*this, [this] {
            play_interface_click();
            if (ForgeRoom* room = get_forged_panel()) room->accept_forged();
            hide();
        });
    }
    if (auto* cancel = get_node_as<engine::BaseButton>("%ACancelBtn"))
        cancel->pressed.connect(*this, [this] {
            play_interface_click();
            // Nothing is told to the page, which keeps its forged item until another forge
            // replaces it or the page is cleared.
            close_panel();
        });
    hide();
}

void ForgedTooltips::show_result(const InventoryItemPtr& origin, const InventoryItemPtr& forged) {
    show();
    show_tooltip(get_node_as<ItemToolTip>("%OriginTooltip"), origin, forged, false);
    show_tooltip(get_node_as<ItemToolTip>("%ForgedTooltip"), forged, origin, true);
}

}  // namespace game
