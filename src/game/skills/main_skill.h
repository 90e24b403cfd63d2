// MainSkill: one loadout slot of a tab (prefab "Scene/UI/MainSkill"): the tab's main slot or one of its sub
// slots. Filling it hands the skill to the hero (player_set_a_ability) and writes the slot's record under
// "main_skill_<tab ui_id + slot ui_id>"; emptying takes the skill back and leaves the record, so the next load
// places it again. A sub skill goes off with its tab's main skill. Owned by its tab (ConfigSkillInfo).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/control.h"
#include "game/tessel/tessel_ability.h"

namespace game {

class MainSkill : public engine::Control {
public:
    static constexpr std::string_view SCENE = "Scene/UI/MainSkill";
    static constexpr std::string_view KEY_PREFIX = "main_skill_";
    static constexpr const char* EMPTY_NAME = "未选择技能";
    static constexpr const char* NEED_MAIN_TIP = "请先配置本页的主技能";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    std::int64_t get_ui_id() const { return ui_id_; }
    void set_ui_id(std::int64_t id) { ui_id_ = id; }
    // Set by the tab when it is made: its ui_id and, for a sub slot, its main slot.
    void set_tab_ui_id(std::int64_t id) { tab_ui_id_ = id; }
    void set_main_slot(MainSkill* main) { main_slot_ = engine::WeakRef<MainSkill>(main); }
    bool is_sub_skill() const { return sub_skill_; }
    void set_sub_skill(bool sub) { sub_skill_ = sub; }
    // "main_skill_" and the sum of the two ui_ids.
    std::string save_key() const;

    // A sub slot's main skill. A filled sub slot moves its skill under the new one.
    const TesselAbilityPtr& get_parent_ability() const { return parent_; }
    void set_parent_ability(TesselAbilityPtr parent);

    const TesselAbilityPtr& get_ability() const { return ability_; }
    // A skill fills the slot, none empties it (see the header comment).
    void set_ability(TesselAbilityPtr ability);

    // Why the slot cannot take a skill now (a sub slot while its tab's main slot is empty); empty when it can.
    std::string refusal() const;
    // ChangeBtn: the selection panel for this slot, or the refusal as a tip.
    void press_change();
    // Reads the record back and places its skill anew, built from the skill table.
    void load_save();

    engine::Signal<MainSkill, TesselAbilityPtr> changed_ability;

    void ready() override;

private:
    void fill(TesselAbilityPtr ability);
    void empty();
    // Takes the held skill out of the hero's loadout; the slot still shows it.
    void release_held();
    void attach_to_parent() const;
    void detach_from_parent() const;
    void write_record() const;
    void show();

    std::int64_t ui_id_ = 0;
    std::int64_t tab_ui_id_ = 0;
    bool sub_skill_ = false;
    engine::WeakRef<MainSkill> main_slot_;
    TesselAbilityPtr parent_;
    TesselAbilityPtr ability_;
};

}  // namespace game
