/*
 * Shows one companion and runs its upgrades in two steps. open_memory and open_pro hand
 * open_confirm a cost list and a gain, which wait in current_spend_ and current_reward_ until
 * confirm_spend pays and applies them or close_confirm drops them. set_data supplies the record
 * and stats that refresh draws. Levelling takes another path: the LevelUpPanel spends the books
 * itself and reports back through `spent`. Both paths end in upgraded, which saves the roster, and
 * then refresh.
 */
#include "game/friends/friend_panel.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/text/number_format.h"
#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/characters/friend.h"
#include "game/friends/friend_rows.h"
#include "game/friends/friends_state.h"
#include "game/friends/level_up_panel.h"
#include "game/global/builder.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/global/sound_manager.h"
#include "game/resources/character_data.h"
#include "game/ui/interface_click.h"
#include "game/ui/inventory/property_info_item.h"
#include "game/ui/widgets/item_arrow.h"
#include "game/ui/widgets/title_bar.h"

namespace game {

namespace {

constexpr std::string_view CHIP = "Scene/UI/ItemArrow";

// Sound is optional here: find is tested for null, so the panel works silently when no
// SoundManager is registered.
void play_popup_sound() {
    if (auto* sound = engine::Services::current().find<SoundManager>()) sound->play_ui_sound(Master::POPUP_SOUNDS);
}

// Rounds down, so a requirement is shown slightly low: level 1 needs 24.61 experience and reads
// "24".
std::string whole(double v) { return std::to_string(static_cast<std::int64_t>(std::floor(v))); }

// The separator goes in front of a part once `out` holds text, so two names give "A、B" and one
// name stands alone.
std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts) out += (out.empty() ? "" : "、") + part;
    return out;
}

}  // namespace

const engine::ClassInfo& FriendPanel::static_class_info() {
    static const engine::ClassInfo info("FriendPanel", &PagePanel::static_class_info());
    return info;
}

void FriendPanel::ready() {
    if (auto* bar = get_node_as<TitleBar>("%FriendTitleBar"))
        bar->cancel_callable = [this] {
            play_interface_click();
            close_panel();
        };
    // `action` is captured by value because the press comes after this helper's own frame is gone.
    // A path that finds no button is skipped.
    auto connect = [this](const char* path, void (FriendPanel::*action)()) {
        if (auto* button = get_node_as<engine::BaseButton>(path))
            button->pressed.connect(*this, [this, action] { (this->*action)(); });
    };
    connect("%UpLevelBtn", &FriendPanel::open_level_up);
    connect("%MemoryBtn", &FriendPanel::open_memory);
    connect("%ProBtn", &FriendPanel::open_pro);
    connect("%ConfirmYesBtn", &FriendPanel::confirm_spend);
    if (auto* button = get_node_as<engine::BaseButton>("%ConfirmCancelBtn"))
        button->pressed.connect(*this, [this] {
            play_interface_click();
            close_confirm();
        });
    if (auto* sub = get_node_as<LevelUpPanel>("%LevelUpPanel")) {
        // Stays hidden until open_level_up gives it stats and shows it.
        sub->hide();
        sub->cancel.connect(*this, [this, sub] {
            sub->hide();
            refresh();
        });
        // The number the signal carries is not used. upgraded writes the roster first, then
        // refresh redraws from the stats.
        sub->spent.connect(*this, [this](std::int64_t) {
            engine::service<Master>().save_all_invenrory();
            upgraded();
            refresh();
        });
    }
    if (auto* box = get_node_as<engine::Control>("%ConfirmPopup")) box->hide();
    // Starts with nothing pending: with a null reward, confirm_spend returns before it touches a
    // balance.
    current_spend_.clear();
    current_reward_ = nullptr;
    engine::service<Master>().save_all_invenrory();
}

// The pointers are replaced first because place_skin, the stat rows and refresh all work from
// them. A null companion clears both, and place_skin and refresh then return early.
void FriendPanel::set_data(const FriendDataPtr& friend_data) {
    current_firend_ = friend_data;
    current_firend_data_ = friend_data ? friend_data->character_data : nullptr;
    place_skin();
    if (auto* rows = get_node("%StatRows"))
        for (engine::Node* child : rows->get_children())
            if (auto* row = dynamic_cast<PropertyInfoItem*>(child)) row->set_watch_data(current_firend_data_);
    refresh();
}

void FriendPanel::place_skin() {
    auto* point = get_node("%PreviewPoint");
    if (!point || !current_firend_) return;
    // The old skin goes before the name is tested, so changing to a companion with no skin of its
    // own leaves the point empty instead of showing the previous one.
    for (engine::Node* old : point->get_children()) old->queue_free();
    const std::string skin = current_firend_->skin_name;
    // An empty name and "默认" (default) both mean that no skin is built.
    if (skin.empty() || skin == "默认") return;
    if (auto node = engine::service<Builder>().build(std::string(Friend::SKINS_DIR) + skin))
        point->add_child(std::move(node));
}

// Draws nothing unless both the record and its stats are present. Nodes the prefab lacks are
// skipped one by one, so the rest still update.
void FriendPanel::refresh() {
    const FriendData* f = current_firend_.get();
    const CharacterData* stats = current_firend_data_.get();
    if (!f || !stats) return;
    show_friend_face(*this, f);
    if (auto* bar = get_node_as<TitleBar>("%FriendTitleBar")) bar->set_title_text(f->name);
    // show_friend_face has just written this same label as "Lv.5"; this later write replaces it
    // with "Lv. 5".
    if (auto* label = get_node_as<engine::Label>("%LevelLabel"))
        label->set_text("Lv. " + std::to_string(stats->level()));
    // The requirement is computed from the level with the function level_reached uses, not read
    // from the value stored in the stats.
    if (auto* label = get_node_as<engine::Label>("%XpLabel"))
        label->set_text("经验 " + whole(stats->now_xp()) + "/" + whole(level_requirement(stats->level())));
    if (auto* label = get_node_as<engine::Label>("%MemoryLabel"))
        label->set_text("记忆 " + std::to_string(f->memory()) + "/" + std::to_string(FriendData::MAX_MEMORY));
    if (auto* label = get_node_as<engine::Label>("%ProLabel"))
        label->set_text("专精 " + std::to_string(f->pro()) + "/" + std::to_string(FriendData::MAX_PRO));
    // The count is part of the file name: 4 memories load 6-4.png, so each count that can occur
    // needs a picture of that name. The specialisation gauge works the same way.
    if (auto* gauge = get_node_as<engine::TextureRect>("%MemoryGauge"))
        gauge->set_texture("Assets/UI/Texture/Container/6-" + std::to_string(f->memory()) + ".png");
    if (auto* gauge = get_node_as<engine::TextureRect>("%ProGauge"))
        gauge->set_texture("Assets/UI/Texture/Container/3-" + std::to_string(f->pro()) + ".png");
    // For MEMORY, held looks up this companion's own tokens, not a total over all companions.
    if (auto* label = get_node_as<engine::Label>("%TokensLabel"))
        label->set_text("持有记忆 " + std::to_string(held(engine::service<Master>(), Const::MONEY_TYPE::MEMORY, *f)));
    if (auto* rows = get_node("%StatRows"))
        for (engine::Node* child : rows->get_children())
            if (auto* row = dynamic_cast<PropertyInfoItem*>(child)) row->update_value();
}

// The sub-panel receives the stats alone, not the record; saving the roster and announcing the
// line-up stay with the `spent` handler set in ready.
void FriendPanel::open_level_up() {
    play_interface_click();
    play_popup_sound();
    engine::service<Master>().save_all_invenrory();
    if (auto* sub = get_node_as<LevelUpPanel>("%LevelUpPanel")) {
        sub->set_friend_data(current_firend_data_);
        sub->show();
        sub->update_ui();
    }
    refresh();
}

// The lambda is only stored here and runs from confirm_spend after payment. It saves the
// inventories once the tokens are gone and the stats raised.
void FriendPanel::open_memory() {
    if (!current_firend_) return;
    open_confirm(MEMORY_TITLE, MEMORY_TEXT, memory_cost(), [this] {
        restore_memory_gain(*current_firend_);
        engine::service<Master>().save_all_invenrory();
        engine::service<EventBus>().show_popup.emit("恢复记忆！", MEMORY_TEXT);
    });
}

// The price is fixed when the box opens. At level 3 it is 60000 coins, 6 books and 20 of each
// currency.
void FriendPanel::open_pro() {
    if (!current_firend_) return;
    open_confirm(PRO_TITLE, PRO_TEXT, specialisation_cost(*current_firend_), [this] {
        specialise_gain(*current_firend_);
        engine::service<EventBus>().show_popup.emit("提升成功！", PRO_TEXT);
        engine::service<Master>().save_all_invenrory();
    });
}

// Replaces any pending upgrade, costs and gain together, so the two always belong to the same
// request. The chips are built from current_spend_, the very list confirm_spend pays.
void FriendPanel::open_confirm(const std::string& title, const std::string& text, std::vector<UpgradeCost> costs,
                               std::function<void()> reward) {
    play_interface_click();
    play_popup_sound();
    engine::service<Master>().save_all_invenrory();
    current_spend_ = std::move(costs);
    current_reward_ = std::move(reward);
    if (auto* label = get_node_as<engine::Label>("%ConfirmTitle")) label->set_text(title);
    if (auto* label = get_node_as<engine::Label>("%ConfirmDesc")) label->set_text("[center]" + text + "[/center]");
    if (auto* chips = get_node("%ConfirmChips")) {
        clear_rows(*this, *chips);
        const Master& master = engine::service<Master>();
        for (const UpgradeCost& cost : current_spend_) {
            auto node = engine::service<Builder>().build(CHIP);
            auto* chip = dynamic_cast<ItemArrow*>(node.get());
            // If the prefab does not yield an ItemArrow, only its chip is left out; the cost
            // itself remains in current_spend_.
            if (!chip) continue;
            chip->set_id(static_cast<std::int64_t>(cost.type));
            chip->set_icon_path(cost_icon(cost.type));
            chip->set_desc(engine::format_big_number(static_cast<double>(held(master, cost.type, *current_firend_))) +
                           "/" + engine::format_big_number(static_cast<double>(cost.amount)));
            chips->add_child(std::move(node));
        }
    }
    if (auto* box = get_node_as<engine::Control>("%ConfirmPopup")) box->show();
}

// Hiding the box is not enough: the pending gain must be cleared too, since a non-null
// current_reward_ is what lets confirm_spend go on.
void FriendPanel::close_confirm() {
    if (auto* box = get_node_as<engine::Control>("%ConfirmPopup")) box->hide();
    if (auto* chips = get_node("%ConfirmChips")) clear_rows(*this, *chips);
    current_spend_.clear();
    current_reward_ = nullptr;
}

void FriendPanel::confirm_spend() {
    play_interface_click();
    if (!current_firend_ || !current_reward_) return;
    Master& master = engine::service<Master>();
    const std::vector<std::string> missing = missing_costs(master, current_spend_, *current_firend_);
    // The box stays open with the upgrade still pending, so the player can gather what is missing
    // and confirm again, or cancel.
    if (!missing.empty()) {
        engine::service<EventBus>().new_tips.emit(MISSING_TIP + joined(missing));
        refresh();
        return;
    }
    // The result is not read because missing_costs has just passed for the same list and balances,
    // and that is the one check pay_costs can fail on.
    pay_costs(master, current_spend_, *current_firend_);
    engine::log_info("花完了，那就成功");
    // Kept: closing the box clears it.
    const std::function<void()> reward = current_reward_;
    // The gain must come before upgraded and refresh, so that the roster is written, and the panel
    // drawn, with the raised values.
    reward();
    close_confirm();
    upgraded();
    refresh();
}

void FriendPanel::upgraded() {
    auto& state = engine::service<FriendsState>();
    state.save_roster();
    // Slots are numbered from 1. The search stops at the first match so the line-up is announced
    // once; a companion outside the line-up is only saved.
    for (std::int64_t slot = 1; slot <= FriendsState::SLOT_COUNT; ++slot)
        if (state.deployed(slot) == current_firend_) {
            state.announce_line_up();
            return;
        }
}

void FriendPanel::close_panel() {
    engine::service<Master>().save_all_invenrory();
    // hide takes the panel off the screen at once, while queue_free puts off its destruction. This
    // can run inside the title bar's own callback, which must finish before the bar goes with the
    // panel.
    hide();
    queue_free();
}

}  // namespace game
