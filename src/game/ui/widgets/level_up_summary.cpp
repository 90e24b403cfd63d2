#include "game/ui/widgets/level_up_summary.h"

#include "engine/core/services.h"
#include "engine/ui/label.h"
#include "game/global/master.h"
#include "game/resources/character_data.h"
#include "game/ui/widgets/stat_lines.h"

namespace game {

const engine::ClassInfo& LevelUpSummary::static_class_info() {
    static const engine::ClassInfo info("LevelUpSummary", &engine::Control::static_class_info());
    return info;
}

void LevelUpSummary::ready() {
    const Master& master = engine::service<Master>();
    if (auto* label = get_node_as<engine::Label>("%LevelLabel")) {
        const auto& data = master.player_output_data ? master.player_output_data : master.player_data;
        label->set_text(data ? "Lv. " + std::to_string(data->level()) : std::string());
    }
    if (engine::Node* items = get_node("%Items"))
        if (const engine::MapPtr info = master.get_player_level_up_info()) add_stat_lines(*items, *info);
    TapToClosePanel::ready();
}

}  // namespace game
