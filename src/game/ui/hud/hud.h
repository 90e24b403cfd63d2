// Hud: the interface layer over the battle field (prefab "Scene/UI/Hud", the last child of the world scene).
// It shows the hero's bars, the stage, the currencies, the potion strip, the skill bar and the bottom bar, holds
// every meta screen as a page of one tab container, and turns the game-wide requests of EventBus into popups,
// tips, damage numbers and panels. It owns everything below it; transient panels remove themselves.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/variant.h"
#include "engine/render/canvas_layer.h"
#include "game/global/game_records.h"
#include "game/ui/hud/hud_pages.h"
#include "game/ui/page_host.h"

namespace engine {
class BaseButton;
class Control;
class TabContainer;
}  // namespace engine

namespace game {

class BagKeeper;
class ModalQueue;
class Popup;

class Hud : public engine::CanvasLayer, public PageHost {
public:
    static constexpr std::string_view SCENE = "Scene/UI/Hud";
    static constexpr const char* DAYS_CHECKIN_KEY = "hud_show_days_checkin_red_point";
    static constexpr const char* EVERY_DAY_QUEST_KEY = "hud_show_every_day_quest_red_point";
    static constexpr const char* EVERY_DAY_REWARD_KEY = "hud_should_show_every_day_reward";
    // Panels of systems still to come; the HUD builds them once their prefab exists.
    static constexpr std::string_view EVERY_DAY_REWARD = "Scene/UI/EveryDayReward";
    static constexpr std::string_view FRIEND_PANEL = "Scene/UI/FriendPanel";
    static constexpr std::string_view SUB_FUNCTION_CLIP = "show_sub_function";
    static constexpr const char* BAG_FULL_TIP = "背包已满，之后掉落的装备会丢失。打开背包可设置自动回收";
    // On the bag button while the bag is full.
    static constexpr const char* BAG_FULL_BADGE = "FullBadge";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // --- pages
    void change_page(PAGE page) override;
    PAGE get_current_page() const;
    engine::TabContainer* get_pages() const;
    engine::Control* get_page(PAGE page) const;

    // --- what the HUD shows
    void update_ui();
    void build_ability_ui();
    // "LevelUp" (offline: at most once per HUD) and "PropertyContrast"; other keys do nothing. Level-ups while a
    // summary is up or waiting join it; a comparison while one is up or waiting replaces what it shows.
    void show_animation(const std::string& key, const engine::MapPtr& info = nullptr, bool offline = false);
    void new_tip(const std::string& text);
    // Up at once when no other modal panel is, else after those waiting.
    void show_popup(const std::string& title, const std::string& desc, bool show_cancel_btn = false,
                    std::function<void()> yes_event = {}, std::function<void()> cancel_event = {});
    // The modal panels (popups, summary, comparison, daily reward), one on screen at a time.
    ModalQueue* get_modals() const { return modals_; }
    void show_damage_number(engine::Vec2 pos, const std::string& text, bool crit);
    void show_color_rect();
    void hide_color_rect();

    // --- persistent flags: each setter does its work, then writes its key
    bool get_show_days_checkin_red_point() const { return show_days_checkin_red_point_; }
    void set_show_days_checkin_red_point(bool show);
    bool get_show_every_day_quest_red_point() const { return show_every_day_quest_red_point_; }
    void set_show_every_day_quest_red_point(bool show);
    bool get_should_show_every_day_reward() const { return should_show_every_day_reward_; }
    // True opens a daily-reward panel, every time.
    void set_should_show_every_day_reward(bool show);
    bool get_offline_level_up_get() const { return offline_level_up_get_; }

    // --- the buttons' actions that are not page changes (get_skill and get_equipment: developer mode only)
    void toggle_sub_functions(bool shown);
    void get_skill();
    void get_free();
    void get_equipment();

    void ready() override;
    void unhandled_input(engine::InputEvent& event) override;
    // The game's close request (Escape on the home page, the window's close button): everything written and the
    // slot saved, then the run ends; a slot that could not be written is the player's to decide on: retry, or
    // quit with the progress lost.
    void close_or_ask();

private:
    // One tab per page, from the page table of the service registry.
    void build_pages();
    // One button per placed skill of the hero, in its list order; the special ability is cast instead.
    void fill_skill_bar(engine::Control& bar);
    // The item tooltip and the one it is compared with (hud_widgets.cpp, with the other shared widgets).
    void install_tool_tips();
    void show_property_contrast(const engine::MapPtr& info);
    void show_level_up(bool offline);
    // The popup through the modal queue, its sound played when it goes up; `first`: before the waiting ones.
    void present_popup(std::unique_ptr<Popup> popup, bool first = false);
    // Escape's first stop: the item tooltip, else the topmost panel open inside the current page. False when
    // neither is open.
    bool close_topmost_panel();
    // A page left behind takes what was open over it along: its panels and the item tooltip.
    void on_page_hidden(engine::Control& page);
    void connect_bus();
    void connect_buttons();
    // 解锁技能 and 获得装备: shown and wired only in developer mode.
    void connect_developer_buttons();
    // The button of a page row that the HUD scene does not hold, made in the slide-out beside the helper buttons.
    engine::BaseButton* add_page_button(const PageRow& row);
    // The stage strip and the name follow the fields of Master they show, whatever assigned them.
    void follow_shown_fields();
    // The world's bag: its badge while full, one tip the first time it fills, and the first press of the bag
    // button on a full bag opening the automatic recycling over the bag.
    void follow_bag();
    void show_bag_full(bool full);
    void offer_auto_recycle();
    void check_new_day();
    void on_load_save();
    void on_unlock_new_function(const std::string& key);
    void show_select_skills_panel(engine::WeakRef<engine::Node> target);
    void build_and_show_friend_info_panel(const FriendDataPtr& friend_data);
    void show_red_point(RedPoint which, bool show);
    // The dots on the buttons of the rows that clear `which`.
    void show_red_dots(RedPoint which, bool show);
    // The prefab built, or nothing with one warning per path for the HUD's lifetime (screens not made yet).
    std::unique_ptr<engine::Node> build_or_note(std::string_view prefab);

    bool show_days_checkin_red_point_ = true;
    bool show_every_day_quest_red_point_ = true;
    bool should_show_every_day_reward_ = true;
    bool offline_level_up_get_ = false;
    engine::WeakRef<BagKeeper> bag_;
    bool bag_full_told_ = false;
    bool auto_recycle_offered_ = false;
    ModalQueue* modals_ = nullptr;  // made first when the HUD is ready
    // The new-day test answered yes for this HUD already (at its creation or at the load).
    bool new_day_seen_ = false;
    std::set<std::string, std::less<>> noted_missing_;
};

}  // namespace game
