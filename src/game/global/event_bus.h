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
class ShowPopupSignal : public engine::OpenSignal<std::string, std::string, bool, Callback, Callback> {
public:
    void emit(std::string title, std::string desc, bool show_cancel_btn = false, Callback yes_event = {},
              Callback cancel_event = {}) {
        OpenSignal::emit(std::move(title), std::move(desc), show_cancel_btn, std::move(yes_event),
                         std::move(cancel_event));
    }
};

// change_item_tooltip_state(item, down, move, display, differ, differ_item). A null item hides the tooltip;
// raisers may leave out everything after the item (false, ..., none).
class ItemTooltipSignal : public engine::OpenSignal<InventoryItemPtr, bool, bool, bool, bool, InventoryItemPtr> {
public:
    void emit(InventoryItemPtr item, bool down = false, bool move = false, bool display = false, bool differ = false,
              InventoryItemPtr differ_item = nullptr) {
        OpenSignal::emit(std::move(item), down, move, display, differ, std::move(differ_item));
    }
};

class EventBus : public engine::Object {
public:
    EventBus() = default;
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;

    // Persistence, screens and popups.
    engine::OpenSignal<> save;
    engine::OpenSignal<> load_save;
    engine::OpenSignal<NodeRef, std::string> change_scene;  // who, to
    engine::OpenSignal<> update_ui;
    engine::OpenSignal<> coins_changed;
    ShowPopupSignal show_popup;
    engine::OpenSignal<> show_color;
    engine::OpenSignal<> hide_color;
    engine::OpenSignal<std::string> new_tips;                                // text
    engine::OpenSignal<std::string, engine::MapPtr> show_animation;          // key, data: property -> [before, after]
    engine::OpenSignal<engine::Vec2, std::string, bool> show_damage_number;  // pos, text, crit
    engine::OpenSignal<NodeRef> show_select_skills_panel;                    // target panel
    engine::OpenSignal<> selected_skills_on_panel;
    engine::OpenSignal<FriendDataPtr> build_and_show_friend_info_panel;  // friend_data
    engine::OpenSignal<> show_every_day_quest_red_point;
    engine::OpenSignal<bool> set_should_show_reward_day_reward;  // state
    engine::OpenSignal<std::string> unlock_new_function;         // key
    engine::OpenSignal<std::string> dialogue_ok;                 // key
    engine::OpenSignal<> update_inventory;
    ItemTooltipSignal change_item_tooltip_state;
    engine::OpenSignal<> change_tooltip_display_state;

    // Hero, skills and combat.
    engine::OpenSignal<> player_data_change;
    engine::OpenSignal<> player_level_up;
    engine::OpenSignal<> player_offline_level_up;
    engine::OpenSignal<std::int64_t> get_talent_point;  // count
    engine::OpenSignal<> player_criticaled;
    engine::OpenSignal<double> player_hited;  // damage
    engine::OpenSignal<> player_dead;
    engine::OpenSignal<> player_relife;
    engine::OpenSignal<std::string, std::int64_t> player_get_healing_potion;  // key ("hp" or "mp"), num
    engine::OpenSignal<> use_hp_potion;
    engine::OpenSignal<> use_mp_potion;
    engine::OpenSignal<engine::MapPtr> player_changed_display;  // "head", "weapon", "body" -> texture path
    engine::OpenSignal<engine::Vec2> move_camera_to;            // target_pos
    engine::OpenSignal<std::int64_t> unlocked_ability;          // id
    engine::OpenSignal<> player_ability_change;
    engine::OpenSignal<TesselAbilityPtr> player_ability_activate;           // ability
    engine::OpenSignal<TesselAbilityPtr, AbilityIds> player_set_a_ability;  // ability, sub_ability
    engine::OpenSignal<std::int64_t, AbilityIds> sub_ability_changed;       // ability_id, sub_ability
    engine::OpenSignal<double> enemy_die;                                   // xp
    engine::OpenSignal<std::string, std::int64_t> get_money;  // key ("white", "blue", "purple", "yellow"), value
    engine::OpenSignal<> spawn_a_enemy;
    engine::OpenSignal<> first_enemy_show;
    engine::OpenSignal<> kill_alll_enenmy;

    // Stage, tower, dungeon and ascension.
    engine::OpenSignal<> completed_level;
    engine::OpenSignal<> rework_level_enemy_count;
    engine::OpenSignal<CharacterDataPtr> boss_appear;  // boss_data
    engine::OpenSignal<> boss_dead;
    engine::OpenSignal<> start_climb_tower;
    engine::OpenSignal<> go_to_next_tower_level;
    engine::OpenSignal<> exit_tower;
    engine::OpenSignal<DungeonDataPtr> enter_dungeon;  // dungeon
    engine::OpenSignal<> enter_dungeon_and_success;
    engine::OpenSignal<> exit_dungeon;
    engine::OpenSignal<> flyed;

    // Items, equipment, companions and the meta game.
    engine::OpenSignal<InventoryItemPtr> add_item;
    engine::OpenSignal<InventoryItemPtr> remove_item;
    engine::OpenSignal<InventoryItemPtr> move_item;
    engine::OpenSignal<> save_inventory;
    engine::OpenSignal<InventoryItemPtr, engine::Vec2> new_drop_item;  // item, pos
    engine::OpenSignal<Const::EQUIPMENT_TYPE, InventoryItemPtr> equipment_up;
    engine::OpenSignal<Const::EQUIPMENT_TYPE, InventoryItemPtr, bool> equipment_down;  // add_item: back to the bag
    engine::OpenSignal<Const::EQUIPMENT_TYPE, InventoryItemPtr> equipment_up_ok;
    engine::OpenSignal<Const::EQUIPMENT_TYPE, InventoryItemPtr, bool> equipment_down_ok;
    engine::OpenSignal<> player_getd_gold_equipment;
    engine::OpenSignal<> enhance_a_equipment;
    engine::OpenSignal<> recycle_equipment;
    engine::OpenSignal<std::int64_t> get_friend;         // id
    engine::OpenSignal<engine::MapPtr> changed_friends;  // loadout slot -> companion id (or nothing)
    engine::OpenSignal<> kill_all_friend;
    engine::OpenSignal<> gacha_pull_1;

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
