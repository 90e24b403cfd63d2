/*
 * Wires one loadout tab: when ready, it gives its slots their roles and the tab's id, then passes
 * each ability change of the main slot on to the sub slots.
 */
#include "game/skills/config_skill_info.h"

#include "game/skills/main_skill.h"

namespace game {

const engine::ClassInfo& ConfigSkillInfo::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("ConfigSkillInfo", &engine::VBoxContainer::static_class_info());
        // ready copies this id into the slots, so it has to be set before then; a later change
        // does not reach them.
        i.property("ui_id", &ConfigSkillInfo::get_ui_id, &ConfigSkillInfo::set_ui_id);
        return i;
    }();
    return info;
}

MainSkill* ConfigSkillInfo::main_slot() const { return get_node_as<MainSkill>("%MainSkill"); }

std::vector<MainSkill*> ConfigSkillInfo::sub_slots() const {
    std::vector<MainSkill*> out;
    if (engine::Node* subs = get_node("%SubSkills"))
        for (engine::Node* child : subs->get_children())
            if (auto* slot = dynamic_cast<MainSkill*>(child)) out.push_back(slot);
    return out;
}

void ConfigSkillInfo::ready() {
    MainSkill* main = main_slot();
    if (!main) return;
    main->set_sub_skill(false);
    main->set_tab_ui_id(ui_id_);
    for (MainSkill* sub : sub_slots()) {
        sub->set_sub_skill(true);
        sub->set_tab_ui_id(ui_id_);
        sub->set_main_slot(main);
    }
    main->changed_ability.connect(*this, [this](const TesselAbilityPtr& ability) {
        // The sub slots are collected afresh on each change, so no slot pointers are kept between
        // signals.
        for (MainSkill* sub : sub_slots()) sub->set_parent_ability(ability);
    });
}

}  // namespace game
