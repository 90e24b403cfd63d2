/*
 * Shows one dungeon, lets the player choose its level and takes the ticket on entering. A list
 * entry hands its shared record to show_dungeon, the arrows change the level on that record, and
 * refresh copies its state into the widgets. Because the record is shared, both switching and
 * closing put it back to level 1. enter checks the place and the coins before it pays, then sends
 * out a copy and leaves the page.
 */
#include "game/dungeons/dungeon_info_panel.h"

#include <string>

#include "engine/core/services.h"
#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/dungeons/dungeon_boss.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/records/dungeon_data.h"
#include "game/ui/interface_click.h"
#include "game/ui/widgets/reward_item_ui.h"

namespace game {

const engine::ClassInfo& DungeonInfoPanel::static_class_info() {
    static const engine::ClassInfo info("DungeonInfoPanel", &PagePanel::static_class_info());
    return info;
}

void DungeonInfoPanel::ready() {
    // Entering is heard as the page going home, a refusal as its popup or tip.
    const std::pair<const char*, void (DungeonInfoPanel::*)()> buttons[] = {
        {"%NextLevelBtn", &DungeonInfoPanel::next_level},
        {"%UnNextLevelBtn", &DungeonInfoPanel::previous_level},
        {"%CloseBtn", &DungeonInfoPanel::close_panel},
    };
    // The lambda copies `action`, since the array lives only until ready returns while the
    // handlers run later.
    for (const auto& [path, action] : buttons)
        if (auto* button = get_node_as<engine::BaseButton>(path))
            button->pressed.connect(*this, [this, action] {
                play_interface_click();
                (this->*action)();
            });
    if (auto* button = get_node_as<engine::BaseButton>("%EnterBtn"))
        button->pressed.connect(*this, [this] { enter(); });
    hide();
}

void DungeonInfoPanel::show_dungeon(const DungeonDataPtr& dungeon) {
    if (dungeon == current_) return;
    if (current_) current_->set_level(1);
    current_ = dungeon;
    if (current_) current_->set_level(1);
    refresh();
    set_visible(current_ != nullptr);
}

void DungeonInfoPanel::close_panel() {
    // The panel covers the list, so closing it is how the player gets to another dungeon.
    if (current_) current_->set_level(1);
    // Without this reset show_dungeon would take the same dungeon as already shown and leave the
    // panel hidden.
    current_.reset();
    hide();
}

void DungeonInfoPanel::next_level() {
    if (!current_) return;
    current_->next_level();
    refresh();
}

void DungeonInfoPanel::previous_level() {
    if (!current_) return;
    current_->previous_level();
    refresh();
}

void DungeonInfoPanel::refresh() {
    const DungeonData* d = current_.get();
    if (!d) return;
    const DungeonBoss boss = boss_of(*d);
    const auto set_text = [this](const char* path, const std::string& text) {
        if (auto* label = get_node_as<engine::Label>(path)) label->set_text(text);
    };
    set_text("%NameLabel", d->name);
    set_text("%CostLabel", "门票钱：" + std::to_string(d->need_cost));
    set_text("%RewardLabel",
             "奖励： " + std::to_string(d->reward_value) + " " + Reward::get_string(d->reward_type, d->reward_value));
    set_text("%LevelLabel", "Lv. " + std::to_string(d->current_level));
    set_text("%BossLabel", "首领：" + boss.name);
    if (auto* icon = get_node_as<engine::TextureRect>("%Icon")) icon->set_texture(d->icon_path);
    if (auto* portrait = get_node_as<engine::TextureRect>("%BossPortrait")) portrait->set_texture(boss.portrait);
    if (auto* chip = get_node_as<RewardItemUi>("%RewardItem")) chip->update_ui(Reward(d->reward_type, d->reward_value));
    // The arrows show where the range ends.
    if (auto* up = get_node_as<engine::BaseButton>("%NextLevelBtn")) up->set_disabled(d->current_level >= d->max_level);
    // With a max_level of 1 both arrows are off, as 1 >= 1 and 1 <= 1.
    if (auto* down = get_node_as<engine::BaseButton>("%UnNextLevelBtn")) down->set_disabled(d->current_level <= 1);
}

void DungeonInfoPanel::enter() {
    if (!current_) return;
    auto& master = engine::service<Master>();
    auto& bus = engine::service<EventBus>();
    // Tested before the coins, so a tap during a fight gets the tip even when the player could not
    // pay.
    if (master.current_location() != Const::LOCATIONS::WORLD) {
        bus.new_tips.emit(BUSY_TIP);
        return;
    }
    // need_cost is handled as a negative amount: at -50 the player needs 50 coins, so 49 is
    // refused and 50 passes, and the add below then takes the 50 away.
    if (master.coins() < -current_->need_cost) {
        bus.show_popup.emit(NO_COINS_TITLE, NO_COINS_TEXT);
        return;
    }
    master.coins.add(current_->need_cost);
    // close_panel puts the shared record back to level 1, so passing current_ itself could turn a
    // fight chosen at level 5 into one at level 1.
    bus.enter_dungeon.emit(current_->copy());
    return_home(*this);
}

}  // namespace game
