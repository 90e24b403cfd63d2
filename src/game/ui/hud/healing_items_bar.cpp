/*
 * Turns presses on two buttons into drunk potions and keeps both counts on screen. A press goes
 * through take_potion, which lowers the count in Master's item map; after a true result the caller
 * raises hp or magic, announces it on the bus and refreshes. update_ui itself emits the bus's
 * update_ui, so this bar must not subscribe its own update_ui to that signal, or the two would
 * call each other without end.
 */
#include "game/ui/hud/healing_items_bar.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/ui/interface_click.h"

namespace game {

namespace {

std::int64_t count_of(const Master& master, std::string_view item) {
    const auto items = master.player_healing_items();
    // A missing map and an item without an entry both count as 0, which take_potion refuses.
    const engine::Variant* count = items ? items->find(std::string(item)) : nullptr;
    return count ? count->to_int() : 0;
}

}  // namespace

const engine::ClassInfo& HealingItemsBar::static_class_info() {
    static const engine::ClassInfo info("HealingItemsBar", &engine::Control::static_class_info());
    return info;
}

void HealingItemsBar::ready() {
    if (auto* button = get_node_as<engine::Button>("%HpBtn"))
        button->pressed.connect(*this, [this] { use_hp_potion(); });
    if (auto* button = get_node_as<engine::Button>("%MpBtn"))
        button->pressed.connect(*this, [this] { use_mp_potion(); });
    // The counts follow the slot's field whatever changed it: a pickup, a load, a reward.
    Master& master = engine::service<Master>();
    master.field_changed.connect(*this, [this, &master](std::string_view field) {
        if (field == master.player_healing_items.name()) update_ui();
    });
    update_ui();
}

bool HealingItemsBar::take_potion(std::string_view item) {
    Master& master = engine::service<Master>();
    const std::int64_t count = count_of(master, item);
    if (count <= 0) return false;
    // The hero's record is tested before the count is lowered, so no potion is spent without a
    // hero to drink it. The callers rely on this when they dereference player_output_data right
    // after a true result.
    if (!master.player_output_data) {
        engine::log_warn("药水栏: 英雄还没有属性，药水未使用");
        return false;
    }
    // Written at once: a drunk potion stays drunk after a crash.
    master.player_healing_items.modify([&](engine::Map& items) { items[std::string(item)] = count - 1; });
    play_interface_click();
    return true;
}

void HealingItemsBar::use_hp_potion() {
    if (!take_potion(HP_POTION)) return;
    CharacterData& hero = *engine::service<Master>().player_output_data;
    hero.set_hp(hero.hp() + POTION_AMOUNT);
    engine::service<EventBus>().use_hp_potion.emit();
    // The hp changed after the potion was taken, so this later refresh is what lets the bus's
    // listeners read the new value.
    update_ui();
}

void HealingItemsBar::use_mp_potion() {
    if (!take_potion(MP_POTION)) return;
    CharacterData& hero = *engine::service<Master>().player_output_data;
    hero.set_magic(hero.magic() + POTION_AMOUNT);
    engine::service<EventBus>().use_mp_potion.emit();
    update_ui();
}

void HealingItemsBar::update_ui() {
    const Master& master = engine::service<Master>();
    if (auto* label = get_node_as<engine::Label>("%HpCount"))
        label->set_text(std::to_string(count_of(master, HP_POTION)));
    if (auto* label = get_node_as<engine::Label>("%MpCount"))
        label->set_text(std::to_string(count_of(master, MP_POTION)));
    engine::service<EventBus>().update_ui.emit();
}

}  // namespace game
