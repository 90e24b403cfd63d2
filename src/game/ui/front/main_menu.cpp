/*
 * Runs the menu as panels shown and hidden within one scene. ready hides them and makes the
 * connections; Start opens the save slots, and a slot then either enters the world or opens
 * character creation, whose creat_ok leads to the intro. The menu also answers the event bus's
 * popup requests, and Escape closes one panel at a time.
 */
#include "game/ui/front/main_menu.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/input/input_event.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "game/global/builder.h"
#include "game/global/const.h"
#include "game/global/event_bus.h"
#include "game/global/sound_manager.h"
#include "game/ui/front/creat_character.h"
#include "game/ui/front/credits_text.h"
#include "game/ui/front/data_text.h"
#include "game/ui/front/save_panel_item.h"
#include "game/ui/front/start_cut.h"
#include "game/ui/interface_click.h"
#include "game/ui/widgets/popup.h"
#include "game/ui/widgets/title_bar.h"
#include "game/ui/widgets/widget_motion.h"

namespace game {

namespace {

// Shared by ready, the button handlers and the Escape handling, which must all reach the same
// nodes.
constexpr const char* SAVE_PANEL = "%SavePanel";
constexpr const char* CREDITS_PANEL = "%CreditsPanel";
constexpr const char* CREAT_CHARACTER = "%CreatCharacter";

// A button's press: the click, then the action.
template <class F>
void on_press(engine::Node& menu, const char* path, F action) {
    // A button missing from the scene is skipped. The handler keeps its own copy of action,
    // because the one passed in is gone once this function returns.
    if (auto* button = menu.get_node_as<engine::Button>(path))
        button->pressed.connect(menu, [action] {
            play_interface_click();
            action();
        });
}

}  // namespace

const engine::ClassInfo& MainMenu::static_class_info() {
    static const engine::ClassInfo info("MainMenu", &engine::Control::static_class_info());
    return info;
}

void MainMenu::ready() {
    if (auto* bar = get_node_as<TitleBar>("%SaveTitleBar"))
        bar->cancel_callable = [this] {
            play_interface_click();
            set_panel_visible(SAVE_PANEL, false);
        };
    // Hidden by code so that the menu opens the same way whatever visibility the scene file holds.
    set_panel_visible(SAVE_PANEL, false);
    set_panel_visible(CREAT_CHARACTER, false);
    set_panel_visible(CREDITS_PANEL, false);

    on_press(*this, "%StartBtn", [this] { set_panel_visible(SAVE_PANEL, true); });
    on_press(*this, "%ExitBtn", [this] {
        if (engine::SceneTree* tree = get_tree()) tree->quit();
    });
    on_press(*this, "%CreditsBtn", [this] { show_credits(); });
    on_press(*this, "%CreditsCancelBtn", [this] { set_panel_visible(CREDITS_PANEL, false); });

    // Slot nodes are numbered from 1, so the first is "%SavePanelItem1". A number with no node is
    // skipped, and the scene may hold fewer than SLOT_COUNT.
    for (int i = 1; i <= SLOT_COUNT; ++i) {
        auto* item = get_node_as<SavePanelItem>("%SavePanelItem" + std::to_string(i));
        if (!item) continue;
        // enter_game changes the scene at once; enter_creat only shows the creation screen over
        // the menu, and the scene changes later, on creat_ok.
        item->enter_game.connect(*this, [this] { change_scene(prefabs::WORLD); });
        item->enter_creat.connect(*this, [this] {
            if (auto* creat = get_node_as<CreatCharacter>(CREAT_CHARACTER)) creat->set_visible(true);
        });
    }
    if (auto* creat = get_node_as<CreatCharacter>(CREAT_CHARACTER))
        creat->creat_ok.connect(*this, [this] { change_scene(StartCut::SCENE); });
    // The world has its HUD for these; before it, the menu is the one to ask.
    engine::service<EventBus>().show_popup.connect(
        *this, [this](const std::string& title, const std::string& desc, bool show_cancel, const Callback& yes,
                      const Callback& cancel) { show_popup(title, desc, show_cancel, yes, cancel); });

    engine::service<SoundManager>().play_music(Const::SOUNDS.get("BGM"));
}

void MainMenu::show_credits() {
    if (auto* label = get_node_as<engine::Label>("%CreditsText")) {
        std::string markdown;
        // The file is read anew at each opening. When that fails, read_data_text has already
        // logged it and the panel shows a notice instead.
        label->set_text(read_data_text(CREDITS_FILE, markdown) ? credits_rich_text(markdown)
                                                               : "[center]制作名单暂时无法读取[/center]");
    }
    // The panel is only hidden between openings, so without this it could reopen where the reader
    // last left it.
    if (auto* scroll = get_node_as<engine::ScrollContainer>("%CreditsScroll")) scroll->set_scroll_vertical(0);
    set_panel_visible(CREDITS_PANEL, true);
}

void MainMenu::unhandled_input(engine::InputEvent& event) {
    if (!event.is_key_press("Escape")) return;
    // The creation screen hears Escape first (it comes later in the tree) and closes itself.
    for (const char* panel : {SAVE_PANEL, CREDITS_PANEL}) {
        // Only the first visible panel closes: with both open, one press hides the save panel and
        // leaves the credits for the next. With neither open the event stays unhandled.
        if (!is_panel_visible(panel)) continue;
        event.handled = true;
        set_panel_visible(panel, false);
        return;
    }
}

void MainMenu::set_panel_visible(const char* path, bool visible) {
    if (auto* panel = get_node_as<engine::Control>(path)) panel->set_visible(visible);
}

// A missing node counts as hidden, so Escape passes over it.
bool MainMenu::is_panel_visible(const char* path) const {
    const auto* panel = get_node_as<engine::Control>(path);
    return panel && panel->is_visible();
}

void MainMenu::show_popup(const std::string& title, const std::string& desc, bool show_cancel_btn,
                          std::function<void()> yes_event, std::function<void()> cancel_event) {
    // The bus hands over its callbacks by reference; taking them by value here and moving them on
    // gives the popup functions that outlast the signal call. If make returns null nothing is
    // added, otherwise the popup becomes a child of the menu.
    if (auto popup = Popup::make(title, desc, show_cancel_btn, std::move(yes_event), std::move(cancel_event)))
        add_child(std::move(popup));
}

void MainMenu::change_scene(std::string_view path) {
    // Without a scene tree the request is dropped.
    if (engine::SceneTree* tree = get_tree()) tree->change_scene(std::string(path));
}

}  // namespace game
