/*
 * Writes a price's text and icon into the line's child nodes, which are looked up on each call, so
 * no pointer is kept and a missing child is skipped.
 */
#include "game/forge/cost_item.h"

#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"

namespace game {

const engine::ClassInfo& CostItem::static_class_info() {
    static const engine::ClassInfo info("CostItem", &engine::Control::static_class_info());
    return info;
}

void CostItem::set_content(const std::string& text, const std::string& icon_path) {
    if (auto* icon = get_node_as<engine::TextureRect>("%Icon"))
        icon->set_texture(icon_path.empty() ? PLACEHOLDER_ICON : icon_path);
    if (auto* label = get_node_as<engine::Label>("%Label")) label->set_text(text);
}

}  // namespace game
