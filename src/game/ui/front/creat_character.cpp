/*
 * Takes a name and a look from the player and passes them on as Master.player_name, a saved map
 * and the creat_ok signal. The Yes button and a submit in the name field both go through
 * press_yes, which checks the name and then either opens the popup or stores everything. The
 * popup's visibility steers the rest: while it shows, press_yes does nothing and Escape closes it
 * before the screen.
 */
#include "game/ui/front/creat_character.h"

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/input/input_event.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "game/characters/player_looks.h"
#include "game/global/master.h"
#include "game/global/tessel_saver.h"
#include "game/ui/front/name_validator.h"
#include "game/ui/front/word_filter.h"
#include "game/ui/interface_click.h"
#include "game/ui/widgets/player_change_cloth.h"
#include "game/ui/widgets/title_bar.h"
#include "game/ui/widgets/widget_motion.h"

namespace game {

const engine::ClassInfo& CreatCharacter::static_class_info() {
    static const engine::ClassInfo info("CreatCharacter", &engine::Control::static_class_info());
    return info;
}

void CreatCharacter::ready() {
    // Closed by code whatever the prefab says, since a visible popup would block press_yes.
    hide_popup();
    if (auto* bar = get_node_as<TitleBar>("%CreatTitleBar"))
        bar->cancel_callable = [this] {
            play_interface_click();
            // The screen is only hidden, so it stays in the tree and the main menu can show it
            // again.
            set_visible(false);
        };
    if (auto* button = get_node_as<engine::Button>("%YesBtn"))
        button->pressed.connect(*this, [this] {
            play_interface_click();
            press_yes();
        });
    if (auto* button = get_node_as<engine::Button>("%YesPopupBtn"))
        button->pressed.connect(*this, [this] {
            play_interface_click();
            hide_popup();
        });
    // Submitting the field takes the same path as the button, without the click sound.
    if (auto* edit = get_node_as<engine::LineEdit>("%NameEdit"))
        edit->text_submitted.connect(*this, [this](const std::string&) { press_yes(); });
}

void CreatCharacter::press_yes() {
    if (is_popup_shown()) return;
    const auto* edit = get_node_as<engine::LineEdit>("%NameEdit");
    const auto* filter = get_node_as<WordFilter>("%WordFilter");
    if (!edit) return;
    // Used when the scene has no WordFilter node: the name is then checked against an empty list.
    static const BlockWords no_words;
    const name_validator::Verdict verdict =
        name_validator::check(edit->get_text(), filter ? filter->words() : no_words);
    // An empty name is passed over silently; every other fault gets a popup.
    if (verdict.fault == name_validator::Fault::EMPTY) return;
    if (!verdict.ok()) {
        if (verdict.fault == name_validator::Fault::BLOCKED) engine::log_info("输入：{}", verdict.name);
        const name_validator::Message message = name_validator::message_of(verdict.fault);
        show_popup(message.title, message.text);
        return;
    }
    // Stores the name as the check returned it, not the raw text of the field. Name and look are
    // both written before creat_ok, because the main menu answers that signal by changing the
    // scene.
    engine::service<Master>().player_name.set(verdict.name);
    save_look();
    creat_ok.emit();
}

void CreatCharacter::save_look() const {
    const auto* cloth = get_node_as<PlayerChangeCloth>("%PlayerChangeCloth");
    if (!cloth) return;
    auto look = engine::make_map();
    // A slot with no picture chosen is left out of the map: with only a head and a weapon chosen,
    // it holds two entries.
    for (std::string_view slot : {player_looks::HEAD, player_looks::BODY, player_looks::WEAPON}) {
        const std::string picture = cloth->chosen(slot);
        if (!picture.empty()) look->set(std::string(slot), picture);
    }
    engine::service<TesselSaver>().set_data(std::string(player_looks::SAVE_KEY), look);
}

void CreatCharacter::show_popup(const std::string& title, const std::string& desc) {
    if (auto* label = get_node_as<engine::Label>("%PopupTitle")) label->set_text(title);
    if (auto* label = get_node_as<engine::Label>("%PopupDesc")) label->set_text("[center]" + desc + "[/center]");
    for (const char* path : {"%PopupDim", "%PopupBox"})
        if (auto* control = get_node_as<engine::Control>(path)) control->set_visible(true);
    // Moves keyboard focus from the name field to the popup's button.
    if (auto* button = get_node_as<engine::Button>("%YesPopupBtn")) button->grab_focus();
}

void CreatCharacter::hide_popup() {
    for (const char* path : {"%PopupDim", "%PopupBox"})
        if (auto* control = get_node_as<engine::Control>(path)) control->set_visible(false);
}

// False when the scene has no PopupBox, so a missing node does not block press_yes.
bool CreatCharacter::is_popup_shown() const {
    const auto* box = get_node_as<engine::Control>("%PopupBox");
    return box && box->is_visible();
}

void CreatCharacter::unhandled_input(engine::InputEvent& event) {
    // A hidden screen must leave Escape alone, or the menu beneath could not close its own panels
    // with it.
    if (!is_visible_in_tree() || !event.is_key_press("Escape")) return;
    event.handled = true;
    // One press closes one layer: the popup first, the screen on the next press.
    if (is_popup_shown())
        hide_popup();
    else
        set_visible(false);
}

}  // namespace game
