/*
 * Ties five class names used in scene files to their C++ node types, so each string must stay
 * equal to the name the scenes carry.
 */
#include "game/ui/hud/hud_node_classes.h"

#include "engine/scene/node_classes.h"
#include "game/ui/hud/boss_hp_bar.h"
#include "game/ui/hud/coins_panel.h"
#include "game/ui/hud/healing_items_bar.h"
#include "game/ui/hud/hud.h"
#include "game/ui/hud/skill_item.h"

namespace game {

void register_hud_node_classes(engine::NodeClasses& classes) {
    classes.add<Hud>("Hud");
    classes.add<CoinsPanel>("CoinsPanel");
    classes.add<HealingItemsBar>("HealingItemsBar");
    classes.add<BossHpBar>("BossHpBar");
    classes.add<SkillItem>("SkillItem");
}

}  // namespace game
