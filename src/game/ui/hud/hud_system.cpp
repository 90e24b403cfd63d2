// The HUD over the battle and its strips. The pages come with the systems that own them.
#include <memory>

#include "engine/scene/node_classes.h"
#include "game/global/builder.h"
#include "game/global/game_systems.h"
#include "game/global/system_installer.h"
#include "game/ui/hud/boss_hp_bar.h"
#include "game/ui/hud/coins_panel.h"
#include "game/ui/hud/cooldown_sweep.h"
#include "game/ui/hud/developer_mode.h"
#include "game/ui/hud/healing_items_bar.h"
#include "game/ui/hud/hud.h"
#include "game/ui/hud/skill_item.h"
#include "game/ui/page_host.h"

namespace game {

void install_hud_system(SystemInstaller& system) {
    engine::NodeClasses& classes = system.node_classes();
    classes.add<Hud>("Hud");
    classes.add<CoinsPanel>("CoinsPanel");
    classes.add<HealingItemsBar>("HealingItemsBar");
    classes.add<BossHpBar>("BossHpBar");
    classes.add<SkillItem>("SkillItem");
    classes.add<CooldownSweep>("CooldownSweep");
    // The panels pages open over themselves, for the pages' own scene files.
    classes.add<PagePanel>("PagePanel");

    system.add_service<DeveloperMode>([](engine::Services&) { return std::make_unique<DeveloperMode>(); });

    system.catalogue().add(
        {Hud::SCENE, prefabs::SKILL_ITEM, "Scene/UI/CoinsPanel", "Scene/UI/HealingItemsBar", "Scene/UI/BossHpBar"});
}

}  // namespace game
