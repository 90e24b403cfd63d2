/*
 * Empties a list and fills it again from a map of changes, building one line for each usable pair.
 */
#include "game/ui/widgets/stat_lines.h"

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "game/global/builder.h"
#include "game/ui/widgets/property_up_arrow.h"

namespace game {

// Removes every child, whatever its type, so the list node should hold nothing but these lines.
void show_stat_lines(engine::Node& list, const engine::Map& changes) {
    while (list.get_child_count() > 0) list.remove_child(list.get_child(list.get_child_count() - 1));
    auto& builder = engine::service<Builder>();
    for (const auto& [key, value] : changes) {
        const std::string title = engine::map_key_text(key);
        const engine::ListPtr pair = value.as_list();
        // Checked before the values are read: [5] is logged and skipped, and the entries after it
        // still get their lines.
        if (!pair || pair->items.size() < 2 || !pair->items[0].is_number() || !pair->items[1].is_number()) {
            engine::log_warn("属性变化: {} 的值不是 [前, 后]: {}", title, value.describe());
            continue;
        }
        auto node = builder.build(PropertyUpArrow::SCENE);
        auto* line = dynamic_cast<PropertyUpArrow*>(node.get());
        if (!line) return;
        // The move passes on ownership only; `line` still points to the same node.
        list.add_child(std::move(node));
        line->update_ui(title, pair->items[0].to_real(), pair->items[1].to_real());
    }
}

}  // namespace game
