/*
 * Builds the popup from its prefab and fills it from the dungeon's record and its boss. The texts
 * and the prize are fixed at that moment, so make() has to run while current_level is still the
 * level that was won.
 */
#include "game/dungeons/victory.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/dungeons/dungeon_boss.h"
#include "game/global/builder.h"
#include "game/records/dungeon_data.h"
#include "game/ui/widgets/reward_item_ui.h"

namespace game {

const engine::ClassInfo& Victory::static_class_info() {
    static const engine::ClassInfo info("Victory", &Popup::static_class_info());
    return info;
}

std::unique_ptr<Victory> Victory::make(const DungeonData& dungeon) {
    std::unique_ptr<engine::Node> node = engine::service<Builder>().build(SCENE);
    // The cast also fails on a null node, so one test covers a prefab that is missing and one
    // whose root is another class.
    if (!dynamic_cast<Victory*>(node.get())) {
        engine::log_warn("预制体 {} 缺失或不是胜利弹窗", SCENE);
        return nullptr;
    }
    // Ownership moves to the derived type; the check above makes the static_cast valid.
    std::unique_ptr<Victory> victory(static_cast<Victory*>(node.release()));
    const DungeonBoss boss = boss_of(dungeon);
    const Reward prize(dungeon.reward_type, dungeon.reward_value);
    victory->set_title(TITLE);
    victory->set_desc("击败 " + boss.name + "，获得奖励：" + std::to_string(dungeon.reward_value) + " " +
                      Reward::get_string(dungeon.reward_type, dungeon.reward_value));
    // The named children are optional: a prefab without one loses that detail and the popup still
    // opens.
    if (auto* label = victory->get_node_as<engine::Label>("%DungeonLabel"))
        label->set_text(dungeon.name + "  Lv. " + std::to_string(dungeon.current_level));
    if (auto* portrait = victory->get_node_as<engine::TextureRect>("%BossPortrait"))
        portrait->set_texture(boss.portrait);
    if (auto* chip = victory->get_node_as<RewardItemUi>("%RewardItem")) chip->update_ui(prize);
    return victory;
}

}  // namespace game
