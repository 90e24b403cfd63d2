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

// Every game-wide signal, once: X(name, signal type). The members, SIGNAL_NAMES and the by-name table of
// emit_by_name are all made from this list, in its order.
#define ASCEND_EVENT_BUS_SIGNALS(X)                                                                                    \
    /* Persistence, screens and popups. */                                                                             \
    X(save, engine::OpenSignal<>)                                                                                      \
    X(load_save, engine::OpenSignal<>)                                                                                 \
    X(change_scene, engine::OpenSignal<NodeRef, std::string>) /* who, to */                                            \
    X(update_ui, engine::OpenSignal<>)                                                                                 \
    X(coins_changed, engine::OpenSignal<>)                                                                             \
    X(show_popup, ShowPopupSignal)                                                                                     \
    X(show_color, engine::OpenSignal<>)                                                                                \
    X(hide_color, engine::OpenSignal<>)                                                                                \
    X(new_tips, engine::OpenSignal<std::string>)                       /* text */                                      \
    X(show_animation, engine::OpenSignal<std::string, engine::MapPtr>) /* key, data: property -> [before, after] */    \
    X(show_damage_number, engine::OpenSignal<engine::Vec2, std::string, bool>) /* pos, text, crit */                   \
    X(show_select_skills_panel, engine::OpenSignal<NodeRef>)                   /* target panel */                      \
    X(selected_skills_on_panel, engine::OpenSignal<>)                                                                  \
    X(build_and_show_friend_info_panel, engine::OpenSignal<FriendDataPtr>) /* friend_data */                           \
    X(show_every_day_quest_red_point, engine::OpenSignal<>)                                                            \
    X(set_should_show_reward_day_reward, engine::OpenSignal<bool>) /* state */                                         \
    X(unlock_new_function, engine::OpenSignal<std::string>)        /* key */                                           \
    X(dialogue_ok, engine::OpenSignal<std::string>)                /* key */                                           \
    X(update_inventory, engine::OpenSignal<>)                                                                          \
    X(change_item_tooltip_state, ItemTooltipSignal)                                                                    \
    X(change_tooltip_display_state, engine::OpenSignal<>)                                                              \
    /* Hero, skills and combat. */                                                                                     \
    X(player_data_change, engine::OpenSignal<>)                                                                        \
    X(player_level_up, engine::OpenSignal<>)                                                                           \
    X(player_offline_level_up, engine::OpenSignal<>)                                                                   \
    X(get_talent_point, engine::OpenSignal<std::int64_t>) /* count */                                                  \
    X(player_criticaled, engine::OpenSignal<>)                                                                         \
    X(player_hited, engine::OpenSignal<double>) /* damage */                                                           \
    X(player_dead, engine::OpenSignal<>)                                                                               \
    X(player_relife, engine::OpenSignal<>)                                                                             \
    X(player_get_healing_potion, engine::OpenSignal<std::string, std::int64_t>) /* key ("hp" or "mp"), num */          \
    X(use_hp_potion, engine::OpenSignal<>)                                                                             \
    X(use_mp_potion, engine::OpenSignal<>)                                                                             \
    X(player_changed_display, engine::OpenSignal<engine::MapPtr>) /* "head", "weapon", "body" -> texture path */       \
    X(move_camera_to, engine::OpenSignal<engine::Vec2>)           /* target_pos */                                     \
    X(unlocked_ability, engine::OpenSignal<std::int64_t>)         /* id */                                             \
    X(player_ability_change, engine::OpenSignal<>)                                                                     \
    X(player_ability_activate, engine::OpenSignal<TesselAbilityPtr>)          /* ability */                            \
    X(player_set_a_ability, engine::OpenSignal<TesselAbilityPtr, AbilityIds>) /* ability, sub_ability */               \
    X(sub_ability_changed, engine::OpenSignal<std::int64_t, AbilityIds>)      /* ability_id, sub_ability */            \
    X(enemy_die, engine::OpenSignal<double>)                                  /* xp */                                 \
    X(get_money, engine::OpenSignal<std::string, std::int64_t>) /* key ("white", "blue", "purple", "yellow"), value */ \
    X(spawn_a_enemy, engine::OpenSignal<>)                                                                             \
    X(first_enemy_show, engine::OpenSignal<>)                                                                          \
    X(kill_alll_enenmy, engine::OpenSignal<>)                                                                          \
    /* Stage, tower, dungeon and ascension. */                                                                         \
    X(completed_level, engine::OpenSignal<>)                                                                           \
    X(rework_level_enemy_count, engine::OpenSignal<>)                                                                  \
    X(boss_appear, engine::OpenSignal<CharacterDataPtr>) /* boss_data */                                               \
    X(boss_dead, engine::OpenSignal<>)                                                                                 \
    X(start_climb_tower, engine::OpenSignal<>)                                                                         \
    X(go_to_next_tower_level, engine::OpenSignal<>)                                                                    \
    X(exit_tower, engine::OpenSignal<>)                                                                                \
    X(enter_dungeon, engine::OpenSignal<DungeonDataPtr>) /* dungeon */                                                 \
    X(enter_dungeon_and_success, engine::OpenSignal<>)                                                                 \
    X(exit_dungeon, engine::OpenSignal<>)                                                                              \
    X(flyed, engine::OpenSignal<>)                                                                                     \
    /* Items, equipment, companions and the meta game. */                                                              \
    X(add_item, engine::OpenSignal<InventoryItemPtr>)                                                                  \
    X(remove_item, engine::OpenSignal<InventoryItemPtr>)                                                               \
    X(move_item, engine::OpenSignal<InventoryItemPtr>)                                                                 \
    X(save_inventory, engine::OpenSignal<>)                                                                            \
    X(new_drop_item, engine::OpenSignal<InventoryItemPtr, engine::Vec2>) /* item, pos */                               \
    X(equipment_up, engine::OpenSignal<Const::EQUIPMENT_TYPE, InventoryItemPtr>)                                       \
    X(equipment_down,                                                                                                  \
      engine::OpenSignal<Const::EQUIPMENT_TYPE, InventoryItemPtr, bool>) /* add_item: back to the bag */               \
    X(equipment_up_ok, engine::OpenSignal<Const::EQUIPMENT_TYPE, InventoryItemPtr>)                                    \
    X(equipment_down_ok, engine::OpenSignal<Const::EQUIPMENT_TYPE, InventoryItemPtr, bool>)                            \
    X(player_getd_gold_equipment, engine::OpenSignal<>)                                                                \
    X(enhance_a_equipment, engine::OpenSignal<>)                                                                       \
    X(recycle_equipment, engine::OpenSignal<>)                                                                         \
    X(get_friend, engine::OpenSignal<std::int64_t>)        /* id */                                                    \
    X(changed_friends, engine::OpenSignal<engine::MapPtr>) /* loadout slot -> companion id (or nothing) */             \
    X(kill_all_friend, engine::OpenSignal<>)                                                                           \
    X(gacha_pull_1, engine::OpenSignal<>)

class EventBus : public engine::Object {
public:
    EventBus() = default;
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;

    // Each an OpenSignal: any system may raise it.
#define ASCEND_BUS_MEMBER(name, ...) __VA_ARGS__ name;
    ASCEND_EVENT_BUS_SIGNALS(ASCEND_BUS_MEMBER)
#undef ASCEND_BUS_MEMBER

    // Every signal above by name, in declaration order.
#define ASCEND_BUS_NAME(name, ...) std::string_view{#name},
    static constexpr std::array SIGNAL_NAMES{ASCEND_EVENT_BUS_SIGNALS(ASCEND_BUS_NAME)};
#undef ASCEND_BUS_NAME

    // Raises a signal from plain values, for scripted play: int, real (an int is accepted), text, bool,
    // point, map, list (of ints for ability ids). show_popup takes its title, desc and, optionally,
    // show_cancel_btn. An unknown name, a signal that carries records, nodes or callbacks, or arguments of the
    // wrong count or kind log a warning and return false without raising anything.
    bool emit_by_name(std::string_view name, const std::vector<engine::Variant>& args);
};

}  // namespace game
