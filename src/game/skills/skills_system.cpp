// The skill pages: the loadout page with its tabs and slots, the selection panel, the skill store.
#include "engine/scene/node_classes.h"
#include "game/global/builder.h"
#include "game/global/game_systems.h"
#include "game/global/system_installer.h"
#include "game/global/tessel_saver.h"
#include "game/skills/config_skill_info.h"
#include "game/skills/main_skill.h"
#include "game/skills/select_skills_panel.h"
#include "game/skills/skill_btn.h"
#include "game/skills/skill_store.h"
#include "game/skills/skills_panel.h"
#include "game/ui/hud/hud_pages.h"

namespace game {

// Makes the skill pages known to the game: their node classes by name, the save keys of their
// slots, their prefabs, and the HUD page that opens the loadout.
void install_skills_system(SystemInstaller& system) {
    engine::NodeClasses& classes = system.node_classes();
    classes.add<SkillBtn>("SkillBtn");
    classes.add<MainSkill>("MainSkill");
    classes.add<ConfigSkillInfo>("ConfigSkillInfo");
    classes.add<SelectSkillsPanel>("SelectSkillsPanel");
    classes.add<SkillStore>("SkillStore");
    classes.add<SkillsPanel>("SkillsPanel");
    // Every slot of the layout declares its key with a check for a map, the kind
    // MainSkill::write_record stores. A record of another kind needs this check changed too.
    for (const std::string& key : SkillsPanel::slot_keys())
        system.declare_saved_key(key, TesselSaver::holds_kind(engine::VariantKind::MAP));
    system.catalogue().add({prefabs::SKILL_BTN, prefabs::SELECT_SKILLS_PANEL, SkillStore::SCENE, SkillsPanel::SCENE,
                            ConfigSkillInfo::SCENE, MainSkill::SCENE});
    // Only SkillsPanel is added as a page here; it opens the store itself.
    system.pages().add({.page = PAGE::SKILLS_PANEL,
                        .prefab = std::string(SkillsPanel::SCENE),
                        .button = "SillsPanelBtn",
                        .label = "技能"});
}

}  // namespace game
