// EventBus: the game-wide signals through which the game's parts talk; it holds nothing else.
// One instance lives in the service registry; each handler belongs to the object that connected it.
// Argument types: int -> std::int64_t, real -> double, point -> engine::Vec2, node -> NodeRef,
// callback -> Callback, records -> shared pointers, lists of ability ids -> AbilityIds.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "game/global/const.h"
#include "game/global/game_records.h"

namespace engine {
class Node;
}

namespace game {

using Callback = std::function<void()>;
using NodeRef = engine::WeakRef<engine::Node>;
// Sub-skills travel as ability ids in both signals that carry them.
using AbilityIds = std::vector<std::int64_t>;

// show_popup(title, desc, show_cancel_btn, yes_event, cancel_event). Raisers may leave out the last three:
// then the popup has no cancel button and its confirm button only closes it. Handlers always get all five.
class ShowPopupSignal : public engine::Signal<std::string, std::string, bool, Callback, Callback> {
public:
    void emit(std::string title, std::string desc, bool show_cancel_btn = false, Callback yes_event = {},
              Callback cancel_event = {}) {
        Signal::emit(std::move(title), std::move(desc), show_cancel_btn, std::move(yes_event), std::move(cancel_event));
    }
};

// change_item_tooltip_state(item, down, move, display, differ, differ_item). A null item hides the tooltip;
// raisers may leave out everything after the item (false, ..., none).
class ItemTooltipSignal : public engine::Signal<InventoryItemPtr, bool, bool, bool, bool, InventoryItemPtr> {
public:
    void emit(InventoryItemPtr item, bool down = false, bool move = false, bool display = false, bool differ = false,
              InventoryItemPtr differ_item = nullptr) {
        Signal::emit(std::move(item), down, move, display, differ, std::move(differ_item));
    }
};

class EventBus : public engine::Object {
public:
    EventBus() = default;
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;

    // Persistence, screens and popups.
    engine::Signal<> save;
    engine::Signal<> load_save;
    engine::Signal<NodeRef, std::string> change_scene;  // who, to
    engine::Signal<> update_ui;
    engine::Signal<> coins_changed;
    ShowPopupSignal show_popup;
    engine::Signal<> show_color;
    engine::Signal<> hide_color;
    engine::Signal<std::string> new_tips;                                // text
    engine::Signal<std::string, engine::MapPtr> show_animation;          // key, data: property -> [before, after]
    engine::Signal<engine::Vec2, std::string, bool> show_damage_number;  // pos, text, crit
    engine::Signal<NodeRef> show_select_skills_panel;                    // target panel
    engine::Signal<> selected_skills_on_panel;
    engine::Signal<FriendDataPtr> build_and_show_friend_info_panel;  // friend_data
    engine::Signal<> show_every_day_quest_red_point;
    engine::Signal<bool> set_should_show_reward_day_reward;  // state
    engine::Signal<std::string> unlock_new_function;         // key
    engine::Signal<std::string> dialogue_ok;                 // key
    engine::Signal<> update_inventory;
    ItemTooltipSignal change_item_tooltip_state;
    engine::Signal<> change_tooltip_display_state;

    // Hero, skills and combat.
    engine::Signal<> player_data_change;
    engine::Signal<> player_level_up;
    engine::Signal<> player_offline_level_up;
    engine::Signal<std::int64_t> get_talent_point;  // count
    engine::Signal<> player_criticaled;
    engine::Signal<double> player_hited;  // damage
    engine::Signal<> player_dead;
    engine::Signal<> player_relife;
    engine::Signal<std::string, std::int64_t> player_get_healing_potion;  // key ("hp" or "mp"), num
    engine::Signal<> use_hp_potion;
    engine::Signal<> use_mp_potion;
    engine::Signal<engine::MapPtr> player_changed_display;  // "head", "weapon", "body" -> texture path
    engine::Signal<engine::Vec2> move_camera_to;            // target_pos
    engine::Signal<std::int64_t> unlocked_ability;          // id
    engine::Signal<> player_ability_change;
    engine::Signal<TesselAbilityPtr> player_ability_activate;           // ability
    engine::Signal<TesselAbilityPtr, AbilityIds> player_set_a_ability;  // ability, sub_ability
    engine::Signal<std::int64_t, AbilityIds> sub_ability_changed;       // ability_id, sub_ability
    engine::Signal<double> enemy_die;                                   // xp
    engine::Signal<std::string, std::int64_t> get_money;  // key ("white", "blue", "purple", "yellow"), value
    engine::Signal<> spawn_a_enemy;
    engine::Signal<> first_enemy_show;
    engine::Signal<> kill_alll_enenmy;

    // Stage, tower, dungeon and ascension.
    engine::Signal<> completed_level;
    engine::Signal<> rework_level_enemy_count;
    engine::Signal<CharacterDataPtr> boss_appear;  // boss_data
    engine::Signal<> boss_dead;
    engine::Signal<> start_climb_tower;
    engine::Signal<> go_to_next_tower_level;
    engine::Signal<> exit_tower;
    engine::Signal<DungeonDataPtr> enter_dungeon;  // dungeon
    engine::Signal<> enter_dungeon_and_success;
    engine::Signal<> exit_dungeon;
    engine::Signal<> flyed;

    // Items, equipment, companions and the meta game.
    engine::Signal<InventoryItemPtr> add_item;
    engine::Signal<InventoryItemPtr> remove_item;
    engine::Signal<InventoryItemPtr> move_item;
    engine::Signal<> save_inventory;
    engine::Signal<InventoryItemPtr, engine::Vec2> new_drop_item;  // item, pos
    engine::Signal<Const::EQUIPMENT_TYPE, InventoryItemPtr> equipment_up;
    engine::Signal<Const::EQUIPMENT_TYPE, InventoryItemPtr, bool> equipment_down;  // add_item: back to the bag
    engine::Signal<Const::EQUIPMENT_TYPE, InventoryItemPtr> equipment_up_ok;
    engine::Signal<Const::EQUIPMENT_TYPE, InventoryItemPtr, bool> equipment_down_ok;
    engine::Signal<> player_getd_gold_equipment;
    engine::Signal<> enhance_a_equipment;
    engine::Signal<> recycle_equipment;
    engine::Signal<std::int64_t> get_friend;         // id
    engine::Signal<engine::MapPtr> changed_friends;  // loadout slot -> companion id (or nothing)
    engine::Signal<> kill_all_friend;
    engine::Signal<> gacha_pull_1;

    // Every signal above by name, in declaration order; the by-name table is checked against it.
    static constexpr std::array<std::string_view, 71> SIGNAL_NAMES{
        "save",
        "load_save",
        "change_scene",
        "update_ui",
        "coins_changed",
        "show_popup",
        "show_color",
        "hide_color",
        "new_tips",
        "show_animation",
        "show_damage_number",
        "show_select_skills_panel",
        "selected_skills_on_panel",
        "build_and_show_friend_info_panel",
        "show_every_day_quest_red_point",
        "set_should_show_reward_day_reward",
        "unlock_new_function",
        "dialogue_ok",
        "update_inventory",
        "change_item_tooltip_state",
        "change_tooltip_display_state",
        "player_data_change",
        "player_level_up",
        "player_offline_level_up",
        "get_talent_point",
        "player_criticaled",
        "player_hited",
        "player_dead",
        "player_relife",
        "player_get_healing_potion",
        "use_hp_potion",
        "use_mp_potion",
        "player_changed_display",
        "move_camera_to",
        "unlocked_ability",
        "player_ability_change",
        "player_ability_activate",
        "player_set_a_ability",
        "sub_ability_changed",
        "enemy_die",
        "get_money",
        "spawn_a_enemy",
        "first_enemy_show",
        "kill_alll_enenmy",
        "completed_level",
        "rework_level_enemy_count",
        "boss_appear",
        "boss_dead",
        "start_climb_tower",
        "go_to_next_tower_level",
        "exit_tower",
        "enter_dungeon",
        "enter_dungeon_and_success",
        "exit_dungeon",
        "flyed",
        "add_item",
        "remove_item",
        "move_item",
        "save_inventory",
        "new_drop_item",
        "equipment_up",
        "equipment_down",
        "equipment_up_ok",
        "equipment_down_ok",
        "player_getd_gold_equipment",
        "enhance_a_equipment",
        "recycle_equipment",
        "get_friend",
        "changed_friends",
        "kill_all_friend",
        "gacha_pull_1",
    };

    // Raises a signal from plain values, for scripted play: int, real (an int is accepted), text, bool,
    // point, map, list (of ints for ability ids). show_popup takes its title, desc and, optionally,
    // show_cancel_btn. An unknown name, a signal that carries records, nodes or callbacks, or arguments of the
    // wrong count or kind log a warning and return false without raising anything.
    bool emit_by_name(std::string_view name, const std::vector<engine::Variant>& args);
};

}  // namespace game
