/*
 * Builds the overlay of the battle screen and keeps it in step with the game: labels and bars,
 * page tabs, the skill bar, red dots and the panels that come up over them. ready wires everything
 * once; after that, work arrives as bus signals, Master field changes, button presses or the
 * Escape key. It ends in values read fresh from Master, a change of tab or a panel put on screen.
 * Scene nodes are looked up by path when needed, and absent ones are mostly skipped. The red-dot
 * and daily-reward setters also write to TesselSaver, from which on_load_save restores them.
 */
#include "game/ui/hud/hud.h"

#include <memory>
#include <utility>

#include "engine/animation/animation_player.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/input/input_event.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/tab_container.h"
#include "engine/ui/theme.h"
#include "game/calendar/every_day_reward.h"
#include "game/characters/player.h"
#include "game/global/builder.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/global/sound_manager.h"
#include "game/global/tessel_saver.h"
#include "game/global/time_manager.h"
#include "game/items/asset_directory.h"
#include "game/items/bag_keeper.h"
#include "game/items/item_generator.h"
#include "game/store/ad_reward_btn.h"
#include "game/ui/hud/developer_mode.h"
#include "game/ui/hud/healing_items_bar.h"
#include "game/ui/hud/hud_panel_faces.h"
#include "game/ui/hud/skill_item.h"
#include "game/ui/interface_click.h"
#include "game/ui/inventory/inventory_models.h"
#include "game/ui/inventory/inventory_page.h"
#include "game/ui/widgets/level_up_summary.h"
#include "game/ui/widgets/modal_queue.h"
#include "game/ui/widgets/popup.h"

namespace game {

namespace {

// Head and tail go around the count in the talent-point tip: 3 points read "获得 3 技能点".
constexpr const char* GET_TALENT_POINT_TIP_HEAD = "获得 ";
constexpr const char* GET_TALENT_POINT_TIP_TAIL = " 技能点";
constexpr const char* UNLOCK_SKILL_TITLE = "解锁技能";
constexpr const char* UNLOCK_SKILL_TEXT = "解锁技能：";
// As the helper buttons of the slide-out.
constexpr engine::Vec2 PAGE_BUTTON_SIZE{272, 112};
constexpr double RED_POINT_SIZE = 24;
constexpr engine::Vec2 FULL_BADGE_SIZE{64, 44};
constexpr double FULL_BADGE_MARGIN = 6;

// fill_skill_bar asks this to choose between casting an ability by itself and giving it a button.
bool is_special_ability(std::int64_t id) {
    for (std::int64_t special : Master::SPECIAL_ABILITYS_ID)
        if (special == id) return true;
    return false;
}

// A maximum of 0 gives an empty bar instead of a division by zero. 50 of 200 hp gives 25; the
// result is not clamped here, so a value above its maximum gives more than 100.
double percent(double value, double max) { return max > 0 ? value / max * 100.0 : 0.0; }

// A path that finds no label is passed over in silence, so a scene without one of them still gets
// the rest of update_ui.
void set_label(const engine::Node& from, std::string_view path, const std::string& text) {
    if (auto* label = from.get_node_as<engine::Label>(path)) label->set_text(text);
}

void set_bar(const engine::Node& from, std::string_view path, double value) {
    if (auto* bar = from.get_node_as<engine::ProgressBar>(path)) bar->set_value(value);
}

// The HUD's panels look the same most frames: each is kept as a picture (shown again while it draws the same),
// and so is each bar and purse in them, so a bar that moves leaves the panel around it a picture.
void keep_panel_drawings(engine::Node& hud) {
    for (const char* path : {"TopBar", "TopBar/HpBar", "TopBar/MpBar", "TopBar/XpBar", "StageStrip", "BossHpBar",
                             "HealingItemsBar", "SkillStrip", "BottomBar", "SubFunctions", "Pages"}) {
        if (auto* panel = hud.get_node_as<engine::Control>(path)) panel->set_keep_drawing(true);
    }
    // The purses are walked by position, so one added to the scene is covered without a change
    // here; children that are not Controls are skipped.
    if (const engine::Node* purses = hud.get_node("TopBar/Currencies")) {
        for (std::size_t i = 0; i < purses->get_child_count(); ++i)
            if (auto* purse = dynamic_cast<engine::Control*>(purses->get_child(i))) purse->set_keep_drawing(true);
    }
}

}  // namespace

const engine::ClassInfo& Hud::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("Hud", &engine::CanvasLayer::static_class_info());
        // As properties these flags can be set by name, even before ready has run, so the setters
        // must cope with a HUD that has no modal queue yet.
        i.property("show_days_checkin_red_point", &Hud::get_show_days_checkin_red_point,
                   &Hud::set_show_days_checkin_red_point);
        i.property("show_every_day_quest_red_point", &Hud::get_show_every_day_quest_red_point,
                   &Hud::set_show_every_day_quest_red_point);
        i.property("should_show_every_day_reward", &Hud::get_should_show_every_day_reward,
                   &Hud::set_should_show_every_day_reward);
        return i;
    }();
    return info;
}

// --- creation

void Hud::ready() {
    keep_panel_drawings(*this);
    // The order of these steps matters. The queue comes first because show_level_up uses it
    // without a test and check_new_day may push the reward panel into it. connect_buttons makes
    // the missing page buttons together with their red dots, so check_new_day, which lights those
    // dots, runs at the end.
    modals_ = add_child(std::make_unique<ModalQueue>());
    build_pages();
    // The floating offer crosses the battle screen beneath the HUD's own controls and the pages.
    if (auto offer = build_or_note(AdRewardBtn::SCENE)) move_child(add_child(std::move(offer)), 0);
    install_tool_tips();
    connect_bus();
    connect_buttons();
    follow_shown_fields();
    follow_bag();
    build_ability_ui();
    hide_color_rect();
    update_ui();
    change_page(PAGE::HOME);
    check_new_day();
}

void Hud::build_pages() {
    engine::TabContainer* pages = get_pages();
    if (!pages) {
        engine::log_error("HUD: 场景里没有页面容器 %Pages");
        return;
    }
    const HudPageTable& table = engine::service<HudPageTable>();
    for (int i = 0; i < PAGE_COUNT; ++i) {
        const auto page = static_cast<PAGE>(i);
        std::unique_ptr<engine::Node> node;
        if (const std::string_view prefab = table.prefab(page); !prefab.empty()) node = build_or_note(prefab);
        // A cast of null gives null, so this one test covers a page without a prefab, a prefab
        // that could not be built and a root that is not a Control. It also makes the static_cast
        // below valid.
        if (!dynamic_cast<engine::Control*>(node.get())) {
            // A page whose screen is not there yet: an empty stand-in that lets the pointer through.
            auto stand_in = std::make_unique<engine::Control>();
            stand_in->set_name(std::string(page_name(page)) + "Page");
            stand_in->set_mouse_filter(engine::MouseFilter::IGNORE);
            node = std::move(stand_in);
        }
        auto* added = static_cast<engine::Control*>(pages->add_child(std::move(node)));
        // The handler looks at the state itself because the signal is told of a change and not of
        // its direction; only hiding calls for the clean-up.
        added->visibility_changed.connect(*this, [this, added] {
            if (!added->is_visible()) on_page_hidden(*added);
        });
    }
}

void Hud::connect_bus() {
    auto& bus = engine::service<EventBus>();
    bus.update_ui.connect(*this, [this] { update_ui(); });
    bus.player_dead.connect(*this, [this] { update_ui(); });
    bus.show_popup.connect(
        *this, [this](const std::string& title, const std::string& desc, bool show_cancel, const Callback& yes,
                      const Callback& cancel) { show_popup(title, desc, show_cancel, yes, cancel); });
    bus.new_tips.connect(*this, [this](const std::string& text) { new_tip(text); });
    // Dropped items are placed by the world's own screen layer (Drops), not here.
    bus.player_ability_change.connect(*this, [this] { build_ability_ui(); });
    bus.show_damage_number.connect(
        *this, [this](engine::Vec2 pos, const std::string& text, bool crit) { show_damage_number(pos, text, crit); });
    bus.show_select_skills_panel.connect(*this, [this](const NodeRef& target) { show_select_skills_panel(target); });
    bus.show_color.connect(*this, [this] { show_color_rect(); });
    bus.hide_color.connect(*this, [this] { hide_color_rect(); });
    bus.player_level_up.connect(*this, [this] { show_animation("LevelUp"); });
    // Both kinds of level-up take the same path; the third argument lets show_level_up hold the
    // offline kind to one summary of its own.
    bus.player_offline_level_up.connect(*this, [this] { show_animation("LevelUp", nullptr, true); });
    bus.show_animation.connect(
        *this, [this](const std::string& key, const engine::MapPtr& data) { show_animation(key, data); });
    bus.unlock_new_function.connect(*this, [this](const std::string& key) { on_unlock_new_function(key); });
    bus.get_talent_point.connect(*this, [this](std::int64_t count) {
        new_tip(GET_TALENT_POINT_TIP_HEAD + std::to_string(count) + GET_TALENT_POINT_TIP_TAIL);
    });
    bus.build_and_show_friend_info_panel.connect(
        *this, [this](const FriendDataPtr& data) { build_and_show_friend_info_panel(data); });
    bus.load_save.connect(*this, [this] { on_load_save(); });
    // This signal can only light the dot. Pressing the button of a page row that clears this flag
    // puts it out again.
    bus.show_every_day_quest_red_point.connect(*this, [this] { set_show_every_day_quest_red_point(true); });
    bus.set_should_show_reward_day_reward.connect(*this,
                                                  [this](bool state) { set_should_show_every_day_reward(state); });
}

void Hud::connect_buttons() {
    for (const PageRow& row : engine::service<HudPageTable>().rows()) {
        if (row.button.empty()) continue;
        // A button placed in the scene wins; add_page_button makes one only when the scene has
        // none. The handler below takes its page and flag by value, so it does not lean on the row
        // once the loop has moved on.
        auto* button = get_node_as<engine::BaseButton>("%" + row.button);
        if (!button) button = add_page_button(row);
        if (!button) continue;
        button->pressed.connect(*this, [this, page = row.page, clears = row.clears] {
            show_red_point(clears, false);
            change_page(page);
        });
    }
    if (auto* more = get_node_as<engine::BaseButton>("%ShowMoreBtn"))
        more->toggled.connect(*this, [this](bool shown) { toggle_sub_functions(shown); });
    if (auto* button = get_node_as<engine::BaseButton>("%GetFreeBtn"))
        button->pressed.connect(*this, [this] { get_free(); });
    connect_developer_buttons();
}

void Hud::connect_developer_buttons() {
    const bool on = engine::service<DeveloperMode>().on();
    // Visibility is set in both modes, so the scene's own setting does not matter. The handlers
    // and the item generator exist only when the mode is on.
    for (const char* name : {"%GetSkillBtn", "%GetEquipmentBtn"})
        if (auto* button = get_node_as<engine::Control>(name)) button->set_visible(on);
    if (!on) return;
    if (auto* button = get_node_as<engine::BaseButton>("%GetSkillBtn"))
        button->pressed.connect(*this, [this] { get_skill(); });
    if (auto* button = get_node_as<engine::BaseButton>("%GetEquipmentBtn")) {
        button->pressed.connect(*this, [this] { get_equipment(); });
        auto& services = engine::Services::current();
        auto generator = std::make_unique<ItemGenerator>(services.get<Master>(), services.get<engine::Random>(),
                                                         index_asset_directory(services.get<engine::AssetIndex>()));
        // get_equipment finds the generator under the button by this name, so the two must stay
        // the same.
        generator->set_name("ItemGenerator");
        button->add_child(std::move(generator));
    }
}

engine::BaseButton* Hud::add_page_button(const PageRow& row) {
    auto* column = get_node_as<engine::Control>("%PageButtons");
    // Without the column there is no place for the button: the null result makes connect_buttons
    // skip this row and go on with the next.
    if (!column) {
        engine::log_warn("HUD: 场景里没有按钮 {}，也没有放它的 %PageButtons", row.button);
        return nullptr;
    }
    auto button = std::make_unique<engine::Button>();
    button->set_name(row.button);
    // A row without a label falls back to the name of its page, so the button is not left blank.
    button->set_text(row.label.empty() ? std::string(page_name(row.page)) : row.label);
    button->set_custom_minimum_size(PAGE_BUTTON_SIZE);
    if (row.clears != RedPoint::NONE) {
        // Named as the red-dot setters look for it, at the button's top right.
        auto dot = std::make_unique<engine::Panel>("RedPoint");
        dot->set_fill_color(engine::Theme::standard()->bad);
        dot->set_border_color(engine::Theme::standard()->bad);
        // Half the dot's size as corner radius turns the square panel into a circle.
        dot->set_corner_radius(RED_POINT_SIZE / 2);
        dot->set_mouse_filter(engine::MouseFilter::IGNORE);
        dot->set_size({RED_POINT_SIZE, RED_POINT_SIZE});
        // With a button 272 wide and a dot of 24, x is 272 - 24 - 8 = 240, which leaves the same
        // margin of 8 to the right edge as to the top.
        dot->set_position({PAGE_BUTTON_SIZE.x - RED_POINT_SIZE - 8, 8});
        button->add_child(std::move(dot));
    }
    engine::Button* added = column->add_child(std::move(button));
    // Owner and unique name make a button built in code reachable by "%" and its name, as those of
    // the scene are. show_red_dots needs this to find the dot beneath it.
    added->set_owner(this);
    added->set_unique_name(true);
    column->set_visible(true);
    // A page opened from the slide-out puts it away.
    added->pressed.connect(*this, [this] {
        if (auto* more = get_node_as<engine::BaseButton>("%ShowMoreBtn"); more && more->is_button_pressed())
            more->set_button_pressed(false);
    });
    return added;
}

void Hud::follow_shown_fields() {
    Master& master = engine::service<Master>();
    master.field_changed.connect(*this, [this, &master](std::string_view field) {
        // These are the fields update_ui prints straight from Master. A label for a further field
        // needs an entry here too, or it changes only at the next update_ui from elsewhere. Hp,
        // magic and xp are not in the list: they belong to the hero's record, and their bars
        // follow the bus's update_ui.
        const FieldBase* shown[] = {&master.current_level,
                                    &master.current_tower_level,
                                    &master.next_level_need_kill_count,
                                    &master.need_kill_enemys_to_next_tower,
                                    &master.current_location,
                                    &master.player_name};
        for (const FieldBase* f : shown)
            if (f->name() == field) {
                update_ui();
                return;
            }
    });
}

void Hud::follow_bag() {
    auto* button = get_node_as<engine::BaseButton>("%InventoryBtn");
    BagKeeper* bag = find_bag_keeper(*this);
    // Without the button or the bag there is no badge, no tip and no offer to recycle; bag_ then
    // stays unset, which offer_auto_recycle tests for.
    if (!button || !bag) return;
    bag_ = bag;
    // The red of the other dots, with a word: a full bag loses every later drop.
    auto badge = std::make_unique<engine::Panel>(BAG_FULL_BADGE);
    const auto& theme = *engine::Theme::standard();
    badge->set_fill_color(theme.bad);
    badge->set_border_color(theme.text);
    badge->set_corner_radius(FULL_BADGE_SIZE.y / 2);
    badge->set_mouse_filter(engine::MouseFilter::IGNORE);
    // Both anchors sit on the button's right edge, so the horizontal offsets count from there: the
    // badge runs from -64 - 6 = -70 to -6, and from 6 to 50 downwards. It keeps to that corner
    // whatever the button's width.
    badge->set_anchor_left(1);
    badge->set_anchor_right(1);
    badge->set_offset_left(-FULL_BADGE_SIZE.x - FULL_BADGE_MARGIN);
    badge->set_offset_right(-FULL_BADGE_MARGIN);
    badge->set_offset_top(FULL_BADGE_MARGIN);
    badge->set_offset_bottom(FULL_BADGE_MARGIN + FULL_BADGE_SIZE.y);
    auto word = std::make_unique<engine::Label>("满");
    word->set_role(engine::TextRole::SMALL);
    word->set_bold(true);
    word->set_align(engine::TextAlign::CENTER);
    word->set_vertical_align(engine::VerticalAlign::CENTER);
    word->set_mouse_filter(engine::MouseFilter::IGNORE);
    word->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
    badge->add_child(std::move(word));
    // The first state is read from the bag directly, so a bag that is already full when the HUD is
    // made shows its badge without waiting for full_changed.
    button->add_child(std::move(badge))->set_visible(bag->is_full());
    bag->full_changed.connect(*this, [this](bool full) { show_bag_full(full); });
    // After the page change of the button's row: the page has drawn (and recycled) by then.
    button->pressed.connect(*this, [this] { offer_auto_recycle(); });
}

void Hud::show_bag_full(bool full) {
    if (auto* badge = get_node_as<engine::Control>("%InventoryBtn/" + std::string(BAG_FULL_BADGE)))
        badge->set_visible(full);
    // The badge above follows the bag both ways, while the tip below belongs to the first time
    // this handler hears of a full bag.
    if (!full || bag_full_told_) return;
    // Once per run: the badge says it from then on.
    bag_full_told_ = true;
    engine::service<EventBus>().new_tips.emit(BAG_FULL_TIP);
}

void Hud::offer_auto_recycle() {
    const BagKeeper* bag = bag_.get();
    if (!bag || !bag->is_full() || auto_recycle_offered_) return;
    auto* page = dynamic_cast<InventoryPage*>(get_page(PAGE::INVENTORY));
    // Leaving here keeps the offer unspent: the flag is set only once there is a page that can
    // show the panel, so a later press may still make it.
    if (!page) return;
    // Once per run, as the tip: later visits to a full bag are the player's own business.
    auto_recycle_offered_ = true;
    page->show_auto_recycle_panel(true);
}

void Hud::check_new_day() {
    Master& master = engine::service<Master>();
    // Without a recorded leave time there is no day to compare with, so it does not count as a new
    // day.
    if (!master.last_leave_time() || !engine::service<TimeManager>().is_next_day(*master.last_leave_time())) return;
    // Remembered so that on_load_save does not run the test a second time and raise the same flags
    // again.
    new_day_seen_ = true;
    set_show_days_checkin_red_point(true);
    set_show_every_day_quest_red_point(true);
    set_should_show_every_day_reward(true);
}

void Hud::on_load_save() {
    // Pairs a save key with the setter that restores it. Going through the setter brings back the
    // dot or the reward panel as well as the member, and a further saved flag needs one more row
    // in the table.
    struct SavedFlag {
        const char* key;
        void (Hud::*set)(bool);
    };
    static constexpr SavedFlag SAVED_FLAGS[] = {
        {DAYS_CHECKIN_KEY, &Hud::set_show_days_checkin_red_point},
        {EVERY_DAY_QUEST_KEY, &Hud::set_show_every_day_quest_red_point},
        {EVERY_DAY_REWARD_KEY, &Hud::set_should_show_every_day_reward},
    };
    const TesselSaver& saver = engine::service<TesselSaver>();
    for (const SavedFlag& flag : SAVED_FLAGS) {
        // A save without this key leaves the flag as it is, which is not the same as setting it to
        // false.
        if (!saver.has_key(flag.key)) continue;
        const engine::Variant value = saver.get_data(flag.key);
        if (value.kind() != engine::VariantKind::BOOL) {
            engine::log_warn("存档键 {} 的类型不对，保留当前值", flag.key);
            continue;
        }
        (this->*flag.set)(value.to_bool());
    }
    // The slot's own leave time is known only now; the test at creation saw the time held before loading.
    if (!new_day_seen_) check_new_day();
}

// --- pages

engine::TabContainer* Hud::get_pages() const { return get_node_as<engine::TabContainer>("%Pages"); }

engine::Control* Hud::get_page(PAGE page) const {
    engine::TabContainer* pages = get_pages();
    return pages ? pages->get_tab_control(static_cast<int>(page)) : nullptr;
}

PAGE Hud::get_current_page() const {
    engine::TabContainer* pages = get_pages();
    // Without a page container the answer is Home, so Escape goes on to close_or_ask instead of
    // trying to change the page.
    return pages ? static_cast<PAGE>(pages->get_current_tab()) : PAGE::HOME;
}

void Hud::change_page(PAGE page) {
    play_interface_click();
    // Home closes the item tooltip; so does any page left behind, with its panels (on_page_hidden).
    if (page == PAGE::HOME) engine::service<EventBus>().change_item_tooltip_state.emit(nullptr);
    if (engine::TabContainer* pages = get_pages()) pages->set_current_tab(static_cast<int>(page));
    if (auto* strip = get_node_as<engine::Control>("%HealingItemsBar")) strip->set_visible(true);
}

// Hangs on the page's visibility and not on change_page, so the clean-up runs however the tab came
// to be switched.
void Hud::on_page_hidden(engine::Control& page) {
    close_open_panels(page);
    engine::service<EventBus>().change_item_tooltip_state.emit(nullptr);
}

// Closes at most one thing per call and reports whether it did, so that unhandled_input knows if
// the key press is used up. The tooltip goes before the panels, and panels are looked for on the
// current page alone.
bool Hud::close_topmost_panel() {
    if (auto* tooltip = get_node_as<engine::Control>("ItemToolTip"); tooltip && tooltip->is_visible()) {
        engine::service<EventBus>().change_item_tooltip_state.emit(nullptr);
        return true;
    }
    engine::Control* page = get_page(get_current_page());
    PagePanel* panel = page ? topmost_open_panel(*page) : nullptr;
    if (!panel) return false;
    panel->close_panel();
    return true;
}

void Hud::close_or_ask() {
    // A true result is taken as leave to quit; false is treated as a save that could not be
    // written, and the player decides.
    if (engine::service<Master>().on_close_request()) {
        if (engine::SceneTree* tree = get_tree()) tree->quit();
        return;
    }
    engine::log_warn("HUD: 退出时存档没有写成，询问玩家");
    // The popup's handlers run later and may outlast this HUD. Through the weak reference they
    // then do nothing instead of reaching into a destroyed object.
    const engine::WeakRef<Hud> self(this);
    // Yes calls this method again, so a second failure asks anew. Cancel goes straight to quit
    // without another on_close_request.
    auto popup = Popup::make(
        "存档失败", "退出时没能写入存档，本次的进度会丢失。\n可以检查存档目录后重试，或者仍然退出。", true,
        [self] {
            if (Hud* hud = self.get()) hud->close_or_ask();
        },
        [self] {
            if (engine::SceneTree* tree = self ? self->get_tree() : nullptr) tree->quit();
        });
    if (!popup) return;
    // The popup's stock buttons get the words of this question. A button that is not found by its
    // name keeps its own text.
    if (auto* yes = dynamic_cast<engine::Button*>(popup->find_child("YesBtn"))) yes->set_text("重试");
    if (auto* cancel = dynamic_cast<engine::Button*>(popup->find_child("CancelBtn"))) cancel->set_text("仍然退出");
    // The player's own question goes before whatever waits.
    present_popup(std::move(popup), true);
}

void Hud::unhandled_input(engine::InputEvent& event) {
    // Repeats from a held key are ignored; otherwise holding Escape would run through the panels
    // and the page to the quit in one go.
    if (!event.is_key_press("Escape") || event.echo) return;
    // Marked before the work because each path below uses up the key. One press undoes one layer:
    // with a tooltip over an open panel on the inventory page, the first press closes the tooltip,
    // the second the panel, the third goes home and the fourth asks to quit.
    event.handled = true;
    // Popups and the summary hear it before the HUD; then the topmost panel, the page, and last the game.
    if (close_topmost_panel()) return;
    if (get_current_page() != PAGE::HOME) {
        change_page(PAGE::HOME);
        return;
    }
    close_or_ask();
}

// --- what the HUD shows

void Hud::update_ui() {
    const Master& master = engine::service<Master>();
    const CharacterDataPtr& hero = master.player_output_data;
    // Until there is a hero, labels and bars keep what they show. The stage labels wait too,
    // although their numbers come from Master.
    if (!hero) return;
    set_label(*this, "%LevelLabel", "Lv." + std::to_string(hero->level()));
    switch (master.current_location()) {
        case Const::LOCATIONS::WORLD:
            set_label(*this, "%StageLabel", "第 " + std::to_string(master.current_level()) + " 关");
            set_label(*this, "%RemainLabel",
                      "余剩：" + std::to_string(master.next_level_need_kill_count()) + " 只怪物");
            break;
        case Const::LOCATIONS::TOWER:
            set_label(*this, "%StageLabel", "第 " + std::to_string(master.current_tower_level()) + " 层");
            set_label(*this, "%RemainLabel",
                      "余剩：" + std::to_string(master.need_kill_enemys_to_next_tower()) + " 只怪物");
            break;
        default:  // a dungeon keeps what the labels showed before it
            break;
    }
    set_bar(*this, "%MpBar", percent(hero->magic(), hero->max_magic()));
    set_bar(*this, "%HpBar", percent(hero->hp(), hero->max_hp()));
    set_bar(*this, "%XpBar", percent(hero->now_xp(), hero->next_level_xp()));
    set_label(*this, "%NameLabel", master.player_name());
}

void Hud::build_ability_ui() {
    auto* bar = get_node_as<engine::Control>("%SkillBar");
    if (!bar) return;
    for (engine::Node* child : bar->get_children()) {
        // The button goes, but its ability may come back on a new one from fill_skill_bar, so it
        // is stopped first and does not run on without a button.
        if (auto* item = dynamic_cast<SkillItem*>(child); item && item->get_ability()) item->get_ability()->un_active();
        // Detached now, destroyed at the end of the frame: this may run inside one of the button's own handlers.
        std::shared_ptr<engine::Node> gone(bar->remove_child(child));
        call_deferred([gone] {});
    }
    // Filled before the hint is set, since the hint goes by the number of children. If there is no
    // player yet, nothing is added and the hint shows.
    fill_skill_bar(*bar);
    // An empty bar says so instead of showing a bare strip.
    if (auto* hint = get_node_as<engine::Control>("%SkillBarHint")) hint->set_visible(bar->get_child_count() == 0);
}

void Hud::fill_skill_bar(engine::Control& bar) {
    auto* player = dynamic_cast<Player*>(engine::service<Master>().player.get());
    if (!player) return;
    for (const TesselAbilityPtr& ability : player->get_ability_list()) {
        // Sub-abilities get no button and are not cast from here.
        if (!ability || ability->is_sub_ability) continue;
        if (is_special_ability(ability->id)) {
            // Cast again on every rebuild, but never twice at once: a second running copy would double its effect.
            ability->un_active();
            // Without the hero's record the ability stays stopped until a later rebuild finds one.
            // Either way it gets no button.
            if (const CharacterDataPtr& hero = engine::service<Master>().player_output_data)
                ability->active(*player, *hero);
            continue;
        }
        std::unique_ptr<engine::Node> node = engine::service<Builder>().build(prefabs::SKILL_ITEM);
        auto* item = dynamic_cast<SkillItem*>(node.get());
        if (!item) {
            engine::log_warn("HUD: 技能按钮预制体缺失或不是 SkillItem");
            return;
        }
        bar.add_child(std::move(node));
        // item still points to a live object after the move above: the bar owns the node now.
        item->set_ability(ability);
        // A sweep running on one button leaves the others, and its own face, as pictures.
        item->set_keep_drawing(true);
        if (auto* sweep = item->get_node_as<engine::Control>("ProgressBar")) sweep->set_keep_drawing(true);
    }
}

void Hud::show_color_rect() {
    if (auto* rect = get_node_as<engine::Control>("%ColorRect")) rect->set_visible(true);
}

void Hud::hide_color_rect() {
    if (auto* rect = get_node_as<engine::Control>("%ColorRect")) rect->set_visible(false);
}

// --- flags

void Hud::show_red_point(RedPoint which, bool show) {
    // Goes through the setters so that the member, the dots and the save change together. NONE
    // belongs to rows without a flag, which lets connect_buttons call this for any row.
    switch (which) {
        case RedPoint::NONE:
            return;
        case RedPoint::DAYS_CHECKIN:
            set_show_days_checkin_red_point(show);
            return;
        case RedPoint::EVERY_DAY_QUEST:
            set_show_every_day_quest_red_point(show);
            return;
    }
}

void Hud::show_red_dots(RedPoint which, bool show) {
    // Several rows may clear the same flag, so the whole table is walked and each matching button
    // has its dot set; a button without one is skipped.
    for (const PageRow& row : engine::service<HudPageTable>().rows())
        if (row.clears == which && !row.button.empty())
            if (auto* dot = get_node_as<engine::Control>("%" + row.button + "/RedPoint")) dot->set_visible(show);
}

// The member, the dots on the buttons and the saved key are kept in step here. Assigning the
// member alone would leave the old dot on screen and the old value in the save. The setter below
// does the same for its flag.
void Hud::set_show_days_checkin_red_point(bool show) {
    show_days_checkin_red_point_ = show;
    show_red_dots(RedPoint::DAYS_CHECKIN, show);
    engine::service<TesselSaver>().set_data(DAYS_CHECKIN_KEY, show);
}

void Hud::set_show_every_day_quest_red_point(bool show) {
    show_every_day_quest_red_point_ = show;
    show_red_dots(RedPoint::EVERY_DAY_QUEST, show);
    engine::service<TesselSaver>().set_data(EVERY_DAY_QUEST_KEY, show);
}

void Hud::set_should_show_every_day_reward(bool show) {
    should_show_every_day_reward_ = show;
    // A draw left pending and a new day both ask at the load: one panel, one reward.
    if (show && !(modals_ && modals_->find<EveryDayReward>()))
        if (std::unique_ptr<engine::Node> panel = build_or_note(EVERY_DAY_REWARD)) {
            // Set by name before the HUD is ready, there is no queue yet and nothing else up.
            if (modals_)
                modals_->push(std::move(panel), *this);
            else
                add_child(std::move(panel));
        }
    // Stored for both values. A true left in the save makes on_load_save call this setter again,
    // which brings the panel back, so a reward still pending is offered after the next load. False
    // only clears the flag; it does not take down a panel already up.
    engine::service<TesselSaver>().set_data(EVERY_DAY_REWARD_KEY, show);
}

// --- panels of the later screens

void Hud::on_unlock_new_function(const std::string& key) {
    // Other functions need nothing from the HUD when they are unlocked.
    if (key != "talent_tree") return;
    if (auto* page = dynamic_cast<TalentTreePage*>(get_page(PAGE::SKILL_TREE))) {
        page->gen_trees_by_walker();
        return;
    }
    // insert tells whether the entry is new, so the warning appears once. The set is shared with
    // build_or_note, which enters prefab paths.
    if (noted_missing_.insert("talent_tree").second) engine::log_warn("HUD: 天赋页还没有，天赋树未生成");
}

void Hud::show_select_skills_panel(engine::WeakRef<engine::Node> target) {
    std::unique_ptr<engine::Node> panel = build_or_note(prefabs::SELECT_SKILLS_PANEL);
    if (!panel) return;
    // The target is handed over before add_child, so the chooser already knows it when it enters
    // the tree.
    if (auto* chooser = dynamic_cast<SkillSlotChooser*>(panel.get())) chooser->set_target_skill_panel(target);
    add_child(std::move(panel));
}

void Hud::build_and_show_friend_info_panel(const FriendDataPtr& friend_data) {
    std::unique_ptr<engine::Node> panel = build_or_note(FRIEND_PANEL);
    if (!panel) return;
    // Over the page that asked, so Escape and leaving the page close it as the page's own panels.
    engine::Node* page = get_page(get_current_page());
    // The cast gives both branches of the choice the type Node*, as a Control* and a Hud* do not
    // convert to one another. Without a current page the HUD itself holds the panel.
    engine::Node* added = (page ? page : static_cast<engine::Node*>(this))->add_child(std::move(panel));
    if (auto* info = dynamic_cast<FriendInfoPanel*>(added)) info->set_data(friend_data);
}

std::unique_ptr<engine::Node> Hud::build_or_note(std::string_view prefab) {
    // Asked before building, so a prefab that does not exist costs one warning per path, however
    // often it is wanted. The result may be null, and callers have to test it.
    if (!engine::service<engine::SceneLoader>().exists(prefab)) {
        if (noted_missing_.emplace(prefab).second) engine::log_warn("HUD: 还没有预制体 {}", prefab);
        return nullptr;
    }
    return engine::service<Builder>().build(prefab);
}

void Hud::show_animation(const std::string& key, const engine::MapPtr& info, bool offline) {
    // The offline flag matters only to "LevelUp" and the data only to "PropertyContrast"; any
    // other key is ignored.
    if (key == "LevelUp") {
        show_level_up(offline);
        return;
    }
    if (key == "PropertyContrast") show_property_contrast(info);
}

void Hud::show_level_up(bool offline) {
    // Taken at every level-up, shown or not, so a later summary never tells an old one.
    const engine::MapPtr changes = engine::service<Master>().get_player_level_up_info();
    // A summary that is already there takes in the new gains, offline ones too, because this comes
    // before the offline limit below. Several level-ups in a row thus end in one panel.
    if (auto* summary = modals_->find<LevelUpSummary>()) {
        summary->add_level_ups(*changes);
        return;
    }
    if (offline) {
        // After the first offline summary, a later offline level-up that finds none to join is not
        // shown. Online ones pass by this limit.
        if (offline_level_up_get_) return;
        offline_level_up_get_ = true;
    }
    std::unique_ptr<engine::Node> node = build_or_note(LevelUpSummary::SCENE);
    auto* summary = dynamic_cast<LevelUpSummary*>(node.get());
    auto* container = get_node("%LevelUpContainer");
    // The cast also gives null for a prefab that was not built. On this return a built panel is
    // destroyed with node, as nothing else owns it yet.
    if (!summary || !container) return;
    // Filled before the push, so the summary has its figures by the time it appears.
    summary->add_level_ups(*changes);
    // The sound hangs on entering the tree and not on the push, so it plays when the summary
    // really comes up.
    summary->tree_entered.connect(*this,
                                  [] { engine::service<SoundManager>().play_ui_sound(Const::SOUNDS.get("WindUp")); });
    modals_->push(std::move(node), *container);
}

// --- the buttons' own actions

void Hud::toggle_sub_functions(bool shown) {
    play_interface_click();
    auto* player = get_node_as<engine::AnimationPlayer>("%SubFunctionPlayer");
    if (!player) return;
    // One clip serves both directions: forwards to slide the buttons out, backwards to put them
    // away.
    if (shown)
        player->play(std::string(SUB_FUNCTION_CLIP));
    else
        player->play_backwards(std::string(SUB_FUNCTION_CLIP));
}

void Hud::get_skill() {
    const TesselAbilityPtr ability = engine::service<Master>().get_random_ability();
    if (!ability) {
        engine::log_warn("HUD: 技能表是空的，没有技能可解锁");
        return;
    }
    auto& bus = engine::service<EventBus>();
    // The unlock is announced before the popup tells of it. The popup request also goes over the
    // bus and comes back to this HUD through the handler set in connect_bus.
    bus.unlocked_ability.emit(ability->id);
    bus.show_popup.emit(UNLOCK_SKILL_TITLE, UNLOCK_SKILL_TEXT + ability->name);
}

void Hud::get_free() {
    play_interface_click();
    auto* player = dynamic_cast<Player*>(engine::service<Master>().player.get());
    if (!player) return;
    player->set_global_position({0, 0});
    // The state is reset along with the position, so that what the player was doing at the old
    // place does not go on at the origin.
    player->set_current_state(Player::STATE::IDLE);
}

void Hud::get_equipment() {
    play_interface_click();
    // The generator is there only if connect_developer_buttons found the developer mode on;
    // otherwise the lookup gives null and nothing is made.
    auto* generator = get_node_as<ItemGenerator>("%GetEquipmentBtn/ItemGenerator");
    if (!generator) return;
    // A null item means none was generated, and then no drop is announced. Otherwise the item is
    // handed on with the signal, so it must not be used here afterwards.
    if (InventoryItemPtr item = generator->gen_a_item(true))
        engine::service<EventBus>().new_drop_item.emit(std::move(item), {0, 0});
}

}  // namespace game
