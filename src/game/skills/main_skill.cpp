/*
 * Runs one skill slot: takes a skill, announces it on the event bus, and keeps a saved record from
 * which the slot can fill itself again. DisBtn, the selection panel and load_save all end in
 * set_ability, which branches to fill or empty. fill turns a skill away when refusal gives a
 * reason, and lets the old skill go before it takes the new one. A sub slot also keeps its skill
 * in the sub_ability list of parent_. Both ids must be set before a load or a fill, as they make
 * the record's key.
 */
#include "game/skills/main_skill.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/characters/player.h"
#include "game/global/const.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/global/tessel_saver.h"
#include "game/skills/loadout.h"
#include "game/ui/interface_click.h"

namespace game {

namespace {

// A clean record of the skill from the table, without the runtime state and the sub skills hung on it.
engine::Variant table_copy(const TesselAbilityPtr& ability) {
    if (!ability) return {};
    TesselAbilityPtr copy = engine::service<Master>().get_ability_by_id(ability->id);
    // An id the table does not have is stored as an empty value, the same as no skill at all.
    return copy ? engine::Variant(copy) : engine::Variant();
}

}  // namespace

const engine::ClassInfo& MainSkill::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("MainSkill", &engine::Control::static_class_info());
        i.property("ui_id", &MainSkill::get_ui_id, &MainSkill::set_ui_id);
        return i;
    }();
    return info;
}

// Tab id 20 and slot id 3 give "main_skill_23". Slot ids must stay below the step between tab ids,
// or two slots would share a record.
std::string MainSkill::save_key() const { return std::string(KEY_PREFIX) + std::to_string(ui_id_ + tab_ui_id_); }

void MainSkill::ready() {
    if (auto* change = get_node_as<engine::BaseButton>("%ChangeBtn"))
        change->pressed.connect(*this, [this] { press_change(); });
    if (auto* dis = get_node_as<engine::BaseButton>("%DisBtn"))
        dis->pressed.connect(*this, [this] {
            play_interface_click();
            set_ability(nullptr);
        });
    engine::service<EventBus>().load_save.connect(*this, [this] { load_save(); });
    show();
}

// A main slot is never refused. A sub slot needs its main slot alive and filled, and parent_ set
// as well, since fill hangs the skill on parent_.
std::string MainSkill::refusal() const {
    if (!sub_skill_) return "";
    const MainSkill* main = main_slot_.get();
    return main && main->get_ability() && parent_ ? "" : NEED_MAIN_TIP;
}

void MainSkill::press_change() {
    play_interface_click();
    EventBus& bus = engine::service<EventBus>();
    if (const std::string why = refusal(); !why.empty()) {
        bus.new_tips.emit(why);
        return;
    }
    bus.show_select_skills_panel.emit(engine::WeakRef<engine::Node>(this));
}

void MainSkill::set_ability(TesselAbilityPtr ability) {
    if (ability)
        fill(std::move(ability));
    else
        empty();
}

void MainSkill::fill(TesselAbilityPtr ability) {
    if (!refusal().empty()) {
        engine::log_warn("技能槽 {}: 本页没有主技能，副技能 {} 未放入", save_key(), ability->name);
        return;
    }
    // The old skill must still be in ability_ here, as release_held finds it by its id.
    if (ability_) release_held();
    ability_ = std::move(ability);
    show();
    changed_ability.emit(ability_);
    EventBus& bus = engine::service<EventBus>();
    if (sub_skill_) {
        // Attached before the signal, so listeners already find the skill in the parent's list.
        attach_to_parent();
        bus.player_set_a_ability.emit(parent_, {ability_->id});
    } else {
        bus.player_set_a_ability.emit(ability_, {});
    }
    write_record();
}

void MainSkill::empty() {
    if (!ability_) return;
    if (sub_skill_)
        release_held();
    else
        ability_->del_self();
    ability_.reset();
    show();
    engine::service<EventBus>().player_ability_change.emit();
}

// A main skill is deleted only if the hero's loadout lists its id. A sub skill leaves its parent's
// list even without a hero, then every main skill's id list that names it.
void MainSkill::release_held() {
    if (!sub_skill_) {
        if (Player* hero = loadout_hero(); hero && hero->get_config_skills()->contains(ability_->id))
            ability_->del_self();
        return;
    }
    detach_from_parent();
    Player* hero = loadout_hero();
    if (!hero) return;
    EventBus& bus = engine::service<EventBus>();
    for (const auto& [main, subs] : *hero->get_config_skills()) {
        const engine::ListPtr list = subs.as_list();
        if (!list || !std::holds_alternative<std::int64_t>(main)) continue;
        auto& ids = list->items;
        const auto held = [this](const engine::Variant& id) { return id.to_int() == ability_->id; };
        if (std::none_of(ids.begin(), ids.end(), held)) continue;
        ids.erase(std::remove_if(ids.begin(), ids.end(), held), ids.end());
        hero->get_ability_container().remove_a_ability(ability_);
        AbilityIds left;
        // With {5, 8} under main skill 3, releasing 8 leaves {5}, and the signal carries 3 and
        // {5}.
        for (const engine::Variant& id : ids) left.push_back(id.to_int());
        bus.sub_ability_changed.emit(std::get<std::int64_t>(main), left);
    }
}

void MainSkill::set_parent_ability(TesselAbilityPtr parent) {
    if (parent == parent_) return;
    if (!sub_skill_ || !ability_) {
        parent_ = std::move(parent);
        return;
    }
    // Must run while parent_ is still the old one, since that is the list the skill is taken from.
    // With a null new parent the slot then keeps its skill, attached nowhere.
    detach_from_parent();
    parent_ = std::move(parent);
    if (!parent_) return;
    attach_to_parent();
    engine::service<EventBus>().player_set_a_ability.emit(parent_, {ability_->id});
    write_record();
}

void MainSkill::attach_to_parent() const {
    if (!parent_ || !ability_) return;
    ability_->is_sub_ability = true;
    auto& subs = parent_->sub_ability->items;
    // The same object is not added twice, however often the slot attaches.
    const bool held = std::any_of(subs.begin(), subs.end(),
                                  [this](const engine::Variant& v) { return v.as<TesselAbility>() == ability_; });
    if (!held) subs.emplace_back(ability_);
}

void MainSkill::detach_from_parent() const {
    if (!parent_ || !ability_) return;
    auto& subs = parent_->sub_ability->items;
    subs.erase(std::remove_if(subs.begin(), subs.end(),
                              [this](const engine::Variant& v) { return v.as<TesselAbility>() == ability_; }),
               subs.end());
}

void MainSkill::write_record() const {
    auto record = engine::make_map();
    record->set("ability", table_copy(ability_));
    record->set("sub_skill", sub_skill_);
    record->set("parent", table_copy(parent_));
    engine::service<TesselSaver>().set_data(save_key(), record);
}

void MainSkill::load_save() {
    const TesselSaver& saver = engine::service<TesselSaver>();
    const std::string key = save_key();
    if (!saver.has_key(key)) return;
    const engine::MapPtr record = saver.get_data(key).as_map();
    const engine::Variant* stored = record ? record->find("ability") : nullptr;
    const auto ability = stored ? stored->as<TesselAbility>() : nullptr;
    if (!ability) {
        engine::log_warn("技能槽 {}: 存档记录里没有技能", key);
        return;
    }
    // Built anew from the table, so a changed row applies; a sub slot hangs under its tab's live main skill.
    if (TesselAbilityPtr fresh = engine::service<Master>().get_ability_by_id(ability->id)) {
        // A sub slot whose main slot is still empty is left as it is, without a warning, so the
        // main slot has to load first.
        if (!refusal().empty()) return;
        set_ability(std::move(fresh));
    }
}

void MainSkill::show() {
    if (auto* icon = get_node_as<engine::TextureRect>("%Icon"))
        icon->set_texture(ability_ ? ability_->icon_path : std::string(Const::IMAGES.get("WhatIcon")));
    if (auto* name = get_node_as<engine::Label>("%NameLabel")) name->set_text(ability_ ? ability_->name : EMPTY_NAME);
    // An empty slot offers only ChangeBtn and a filled one only DisBtn.
    if (auto* change = get_node_as<engine::Control>("%ChangeBtn")) change->set_visible(!ability_);
    if (auto* dis = get_node_as<engine::Control>("%DisBtn")) dis->set_visible(ability_ != nullptr);
}

}  // namespace game
