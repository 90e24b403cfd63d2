/*
 * Fills one list entry from a dungeon record and passes that same record to the info panel on a
 * press. set_dungeon stores the record and the panel and writes the widgets; open later uses what
 * was stored.
 */
#include "game/dungeons/dungeon_item_ui.h"

#include <string>

#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/dungeons/dungeon_boss.h"
#include "game/dungeons/dungeon_info_panel.h"
#include "game/records/dungeon_data.h"
#include "game/ui/interface_click.h"

namespace game {

const engine::ClassInfo& DungeonItemUi::static_class_info() {
    static const engine::ClassInfo info("DungeonItemUi", &engine::Control::static_class_info());
    return info;
}

void DungeonItemUi::ready() {
    if (auto* button = get_node_as<engine::BaseButton>("%OpenBtn")) button->pressed.connect(*this, [this] { open(); });
}

void DungeonItemUi::set_dungeon(DungeonDataPtr dungeon, DungeonInfoPanel* info_panel) {
    dungeon_ = std::move(dungeon);
    info_panel_ = info_panel;
    const DungeonData* d = dungeon_.get();
    // With no record the widgets stay as they were, but the stored values are already replaced.
    if (!d) return;
    const DungeonBoss boss = boss_of(*d);
    const std::pair<const char*, std::string> texts[] = {
        {"%NameLabel", d->name},
        {"%CostLabel", "门票钱：" + std::to_string(d->need_cost)},
        {"%RewardLabel", "奖励：" + Reward::get_string(d->reward_type, d->reward_value)},
        {"%BossLabel", "首领：" + boss.name},
    };
    for (const auto& [path, text] : texts)
        if (auto* label = get_node_as<engine::Label>(path)) label->set_text(text);
    if (auto* icon = get_node_as<engine::TextureRect>("%Icon")) icon->set_texture(d->icon_path);
    if (auto* portrait = get_node_as<engine::TextureRect>("%BossPortrait")) portrait->set_texture(boss.portrait);
    if (auto* chip = get_node_as<engine::TextureRect>("%RewardIcon"))
        chip->set_texture(Reward::get_reward_icon_path(d->reward_type));
}

void DungeonItemUi::open() {
    play_interface_click();
    // The panel is held weakly, so one that is gone or was never given leaves the press with only
    // its click. A null record passed on hides the panel.
    if (DungeonInfoPanel* panel = info_panel_.get()) panel->show_dungeon(dungeon_);
}

}  // namespace game
