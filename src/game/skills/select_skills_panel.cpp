/*
 * Lets the player pick a skill for one slot and pay for putting it there. ready fills the grid
 * once; a press on a button marks it and passes its skill to choose, which keeps it in ability_
 * and redraws the details. press_yes then checks the choice, the slot, the slot's refusal and the
 * coins in that order, and only after all four takes the money and fills the slot. The target slot
 * is held weakly and may vanish while the panel is up.
 */
#include "game/skills/select_skills_panel.h"

#include <memory>

#include "engine/core/services.h"
#include "engine/input/input_event.h"
#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/global/const.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/skills/loadout.h"
#include "game/skills/main_skill.h"
#include "game/skills/skill_btn.h"
#include "game/skills/skill_texts.h"
#include "game/ui/interface_click.h"
#include "game/ui/widgets/title_bar.h"

namespace game {

const engine::ClassInfo& SelectSkillsPanel::static_class_info() {
    static const engine::ClassInfo info("SelectSkillsPanel", &engine::Control::static_class_info());
    return info;
}

// Null when the slot is gone or the target is some other kind of node; press_yes then closes
// without charging.
MainSkill* SelectSkillsPanel::get_target_skill_panel() const { return dynamic_cast<MainSkill*>(target_.get()); }

void SelectSkillsPanel::ready() {
    if (auto* bar = get_node_as<TitleBar>("%TitleBar")) {
        bar->set_title_text(TITLE);
        bar->cancel_callable = [this] { cancel(); };
    }
    if (auto* yes = get_node_as<engine::BaseButton>("%YesBtn")) yes->pressed.connect(*this, [this] { press_yes(); });
    if (auto* price = get_node_as<engine::Label>("%PriceLabel"))
        price->set_text("每次配置消耗 " + coins_text(PLACEMENT_PRICE) + " 金币");
    build_grid();
    show_details();
}

void SelectSkillsPanel::build_grid() {
    auto* grid = get_node_as<engine::Control>("%AllSkills");
    if (!grid) return;
    const Master& master = engine::service<Master>();
    const auto unlocked = master.unlocked_skills();
    int listed = 0;
    for (const engine::Variant& id : unlocked->items) {
        if (is_skill_placed(id.to_int())) continue;
        TesselAbilityPtr ability = master.get_ability_by_id(id.to_int());
        // An unlocked id without a table row gets no button, yet still counts as unlocked for the
        // empty text.
        if (!ability) continue;
        SkillBtn* button = add_skill_btn(*grid, std::move(ability));
        if (!button) continue;
        button->selected.connect(*this, [this, button, grid](const TesselAbilityPtr& chosen) {
            mark_chosen_skill(*grid, button);
            choose(chosen);
        });
        ++listed;
    }
    if (auto* empty = get_node_as<engine::Label>("%EmptyLabel")) {
        empty->set_text(unlocked->items.empty() ? NONE_UNLOCKED : ALL_PLACED);
        empty->set_visible(listed == 0);
    }
}

void SelectSkillsPanel::choose(const TesselAbilityPtr& ability) {
    ability_ = ability;
    show_details();
}

void SelectSkillsPanel::show_details() {
    if (auto* icon = get_node_as<engine::TextureRect>("%Icon"))
        icon->set_texture(ability_ ? ability_->icon_path : std::string(Const::IMAGES.get("WhatIcon")));
    if (auto* name = get_node_as<engine::Label>("%NameLabel")) name->set_text(ability_ ? ability_->name : PICK_HINT);
    if (auto* cost = get_node_as<engine::Label>("%CostLabel"))
        cost->set_text(ability_ ? ability_cost_text(*ability_) : "");
    if (auto* desc = get_node_as<engine::Label>("%DescLabel")) desc->set_text(ability_ ? ability_->desc : "");
}

void SelectSkillsPanel::press_yes() {
    play_interface_click();
    if (!ability_) return;
    MainSkill* slot = get_target_skill_panel();
    if (!slot) {
        close();
        return;
    }
    EventBus& bus = engine::service<EventBus>();
    if (const std::string why = slot->refusal(); !why.empty()) {
        bus.new_tips.emit(why);
        return;
    }
    Master& master = engine::service<Master>();
    // Exactly the price is enough here: the balance then drops to 0.
    if (master.coins() < PLACEMENT_PRICE) {
        bus.show_popup.emit(NO_COINS, NO_COINS);
        return;
    }
    // Money goes only after the slot's refusal came back empty, since set_ability would drop a
    // refused skill without giving the coins back.
    master.coins.set(master.coins() - PLACEMENT_PRICE);
    bus.selected_skills_on_panel.emit();
    slot->set_ability(ability_);
    close();
}

void SelectSkillsPanel::cancel() {
    play_interface_click();
    close();
}

void SelectSkillsPanel::close() {
    hide();
    // Hidden right away and queued for removal, as close may run inside a press of the panel's own
    // button.
    queue_free();
}

void SelectSkillsPanel::unhandled_input(engine::InputEvent& event) {
    // A held key repeats as echo events; skipping them means only a fresh press cancels.
    if (!event.is_key_press("Escape") || event.echo || !is_visible_in_tree()) return;
    event.handled = true;
    cancel();
}

}  // namespace game
