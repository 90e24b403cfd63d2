/*
 * Hands the stat map to show_stat_lines(), which refills the panel's list; without a map or a list
 * node nothing changes.
 */
#include "game/ui/widgets/property_contrast.h"

#include "game/ui/widgets/stat_lines.h"

namespace game {

const engine::ClassInfo& PropertyContrast::static_class_info() {
    static const engine::ClassInfo info("PropertyContrast", &engine::Control::static_class_info());
    return info;
}

void PropertyContrast::show_animation(const engine::MapPtr& data) {
    engine::Node* items = get_node("%Items");
    if (!items || !data) return;
    show_stat_lines(*items, *data);
}

}  // namespace game
