/*
 * Finds the quality toggles among a column's children, labels them and hands them to the caller,
 * which connects them or sets their state.
 */
#include "game/ui/inventory/quality_filter.h"

#include <string>

#include "engine/core/log.h"
#include "engine/ui/base_button.h"
#include "engine/ui/button.h"
#include "game/items/item_texts.h"

namespace game {

std::optional<Const::EQUIPMENT_QUALITY> toggle_quality(const engine::BaseButton& toggle) {
    return Const::parse<Const::EQUIPMENT_QUALITY>(toggle.get_name());
}

void for_each_quality_toggle(engine::Node& column,
                             const std::function<void(engine::BaseButton&, Const::EQUIPMENT_QUALITY)>& each) {
    for (engine::Node* child : column.get_children()) {
        auto* toggle = dynamic_cast<engine::BaseButton*>(child);
        // Children that are not buttons, such as captions or spacers, are skipped without a
        // warning.
        if (!toggle) continue;
        const auto quality = toggle_quality(*toggle);
        if (!quality) {
            engine::log_warn("品质开关 {} 的名字不是品质", toggle->get_name());
            continue;
        }
        // Only a Button has text to set; another kind of BaseButton stays unlabelled but is still
        // passed on.
        if (auto* button = dynamic_cast<engine::Button*>(toggle)) button->set_text(std::string(quality_word(*quality)));
        each(*toggle, *quality);
    }
}

}  // namespace game
