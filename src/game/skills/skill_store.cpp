/*
 * Sells skills for coins. update_ui rebuilds the grid from the ability table minus the unlocked
 * ids, and runs at ready, when the page becomes visible and after a purchase. A press on a button
 * hands its skill to show_details, which keeps it in ability_ for buy. buy raises the unlock,
 * takes the coins, clears the choice and lists again, so the unlock has to be in Master's list by
 * then or the bought skill would reappear.
 */
#include "game/skills/skill_store.h"

#include <memory>
#include <string>

#include "engine/core/services.h"
#include "engine/ui/base_button.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/global/const.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/skills/skill_btn.h"
#include "game/skills/skill_texts.h"
#include "game/ui/interface_click.h"

namespace game {

namespace {

bool is_unlocked(const Master& master, std::int64_t id) {
    for (const engine::Variant& held : master.unlocked_skills()->items)
        if (held.to_int() == id) return true;
    return false;
}

}  // namespace

const engine::ClassInfo& SkillStore::static_class_info() {
    static const engine::ClassInfo info("SkillStore", &engine::Control::static_class_info());
    return info;
}

void SkillStore::ready() {
    if (auto* buy_btn = get_node_as<engine::BaseButton>("%BuyBtn")) buy_btn->pressed.connect(*this, [this] { buy(); });
    visibility_changed.connect(*this, [this] {
        // The signal tells of a change either way; only turning visible needs a new list.
        if (is_visible_in_tree()) update_ui();
    });
    // Coins also change outside this page, so the label follows the field instead of waiting for a
    // rebuild.
    engine::service<Master>().field_changed.connect(*this, [this](std::string_view field) {
        if (field == "coins") show_coins();
    });
    update_ui();
}

void SkillStore::update_ui() {
    auto* grid = get_node_as<engine::Control>("%Items");
    if (!grid) return;
    for (engine::Node* child : grid->get_children()) {
        // Detached now, destroyed at the end of the frame: this may run inside a button's own press.
        std::shared_ptr<engine::Node> gone(grid->remove_child(child));
        call_deferred([gone] {});
    }
    const Master& master = engine::service<Master>();
    int listed = 0;
    for (const auto& [id, row] : master.abilitys()) {
        if (is_unlocked(master, id)) continue;
        SkillBtn* button = add_skill_btn(*grid, master.get_ability_by_id(id));
        if (!button) continue;
        button->selected.connect(*this, [this, button, grid](const TesselAbilityPtr& chosen) {
            play_interface_click();
            mark_chosen_skill(*grid, button);
            show_details(chosen);
        });
        // The buttons are new, so the mark on the skill chosen earlier has to be set again.
        if (ability_ && ability_->id == id) mark_chosen_skill(*grid, button);
        ++listed;
    }
    if (auto* empty = get_node_as<engine::Control>("%EmptyLabel")) empty->set_visible(listed == 0);
    show_coins();
}

// Null clears the page: the icon and hint go back to their defaults and the buy button is hidden,
// so buy has no skill to work on.
void SkillStore::show_details(const TesselAbilityPtr& ability) {
    ability_ = ability;
    if (auto* icon = get_node_as<engine::TextureRect>("%Icon"))
        icon->set_texture(ability_ ? ability_->icon_path : std::string(Const::IMAGES.get("WhatIcon")));
    if (auto* name = get_node_as<engine::Label>("%NameLabel")) name->set_text(ability_ ? ability_->name : PICK_HINT);
    if (auto* cost = get_node_as<engine::Label>("%CostLabel"))
        cost->set_text(ability_ ? ability_cost_text(*ability_) : "");
    if (auto* desc = get_node_as<engine::Label>("%DescLabel")) desc->set_text(ability_ ? ability_->desc : "");
    if (auto* buy_btn = get_node_as<engine::Button>("%BuyBtn")) {
        buy_btn->set_visible(ability_ != nullptr);
        if (ability_) buy_btn->set_text(coins_text(ability_->cost) + "金币 购买");
    }
}

void SkillStore::buy() {
    if (!ability_) return;
    play_interface_click();
    Master& master = engine::service<Master>();
    EventBus& bus = engine::service<EventBus>();
    // With a price of 500, a balance of 500 is turned away and 501 leaves 1.
    const std::int64_t price = ability_->cost;
    // A balance equal to the price is refused too.
    if (master.coins() <= price) {
        bus.show_popup.emit(NO_COINS, NO_COINS);
        return;
    }
    bus.unlocked_ability.emit(ability_->id);
    master.coins.set(master.coins() - price);
    bus.show_popup.emit(BOUGHT, "购买成功，消耗：" + coins_text(price) + " 金币");
    // Cleared before the rebuild, which would otherwise look for the bought skill to mark.
    show_details(nullptr);
    update_ui();
}

void SkillStore::show_coins() {
    if (auto* coins = get_node_as<engine::Label>("%CoinsLabel"))
        coins->set_text("金币：" + coins_text(engine::service<Master>().coins()));
}

}  // namespace game
