/*
 * Runs the ascension tree on top of TreePage, which it supplies with the state to show, what a
 * bought talent grants and how to save. Gains collect as pairs in Master.flyed_obtain_buffs, and
 * show_bought() rebuilds its label from that list after each grant. The way out goes through the
 * exit popup: leave() sets the flags first and then starts the fade, which ends by changing to the
 * world scene.
 */
#include "game/ascension/flyed_skill_tree.h"

#include "engine/core/services.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "game/ascension/white_out.h"
#include "game/global/builder.h"
#include "game/global/const.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/global/sound_manager.h"
#include "game/global/tessel_saver.h"
#include "game/talent_tree/tree_state.h"
#include "game/ui/interface_click.h"
#include "game/ui/widgets/property_up_arrow.h"
#include "game/ui/widgets/title_bar.h"

namespace game {

const engine::ClassInfo& FlyedSkillTree::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("FlyedSkillTree", &TreePage::static_class_info());
        add_walker_properties<FlyedSkillTree>(i);
        return i;
    }();
    return info;
}

TreeState& FlyedSkillTree::tree_state() const { return engine::service<FlyedTreeState>(); }

void FlyedSkillTree::ready() {
    TreePage::ready();
    if (auto* bar = get_node_as<TitleBar>("%TitleBar"))
        bar->cancel_callable = [this] {
            play_interface_click();
            show_exit_popup();
        };
    if (auto* button = get_node_as<engine::BaseButton>("%YesBtn")) button->pressed.connect(*this, [this] { leave(); });
    if (auto* button = get_node_as<engine::BaseButton>("%CancelBtn"))
        button->pressed.connect(*this, [this] {
            play_interface_click();
            hide_exit_popup();
        });
    // The popup starts closed whatever state the prefab saved it in.
    hide_exit_popup();
    if (auto* label = get_node_as<engine::Label>("%GrantLabel"))
        label->set_text("本次飞升获得 " + std::to_string(engine::service<Master>().flyed_skill_point()) +
                        " 点飞天赋点");
    show_bought();
    engine::service<SoundManager>().play_music(MUSIC);
    fade_from_white(*this);
}

void FlyedSkillTree::grant(const TalentGain& gain) {
    engine::service<Master>().flyed_obtain_buffs.modify([&gain](engine::List& pairs) {
        // The order, stat first and amount second, is what show_bought() reads back. Pairs are
        // appended without merging, so a stat gained twice appears twice in the label.
        pairs.items.emplace_back(engine::make_list({engine::Variant(gain.property), engine::Variant(gain.value)}));
    });
    show_bought();
}

// No world runs here to save the slot: every change of the tree is saved at once.
void FlyedSkillTree::after_save() {
    Master& master = engine::service<Master>();
    engine::service<TesselSaver>().save(master.current_save_slot());
}

void FlyedSkillTree::show_bought() {
    auto* label = get_node_as<engine::Label>("%BoughtLabel");
    if (!label) return;
    std::string text;
    for (const engine::Variant& entry : engine::service<Master>().flyed_obtain_buffs()->items) {
        const engine::ListPtr pair = entry.as_list();
        // Entries that are not a list of exactly two items are passed over, which keeps both index
        // reads below in range.
        if (!pair || pair->items.size() != 2) continue;
        const std::string property = pair->items[0].to_text();
        const std::string_view shown = Const::PROPERTY_INFO.get(property);
        // The separator goes before each entry but the first, and a stat without a display name is
        // shown by its key.
        text += (text.empty() ? "" : "、") + std::string(shown.empty() ? property : shown) + " +" +
                PropertyUpArrow::format_value(pair->items[1].to_real());
    }
    label->set_text("重生后获得：" + (text.empty() ? std::string("暂无") : text));
}

void FlyedSkillTree::show_exit_popup() {
    if (auto* popup = get_node_as<engine::Control>("%ExitPopup")) popup->show();
}

void FlyedSkillTree::hide_exit_popup() {
    if (auto* popup = get_node_as<engine::Control>("%ExitPopup")) popup->hide();
}

void FlyedSkillTree::leave() {
    // A second press during the fade would add another white sheet and ask for the scene change
    // again.
    if (leaving_) return;
    leaving_ = true;
    play_interface_click();
    Master& master = engine::service<Master>();
    // The signal and both flags come before the fade starts, so they are already in place when the
    // world scene is made.
    engine::service<EventBus>().flyed.emit();
    master.flyed_just_now.set(true);  // written and saved
    master.should_load.set(true);
    start(leave_through_white());
}

engine::Task FlyedSkillTree::leave_through_white() {
    auto fade = fade_to_white(*this);
    co_await fade->finished;
    // The tree is looked up after the wait, because the screen may have left it meanwhile.
    if (engine::SceneTree* tree = get_tree()) tree->change_scene(std::string(prefabs::WORLD));
}

}  // namespace game
