/*
 * Assembles the gallery screen: a title, a row of toggle buttons and a tab container whose own
 * tabs are hidden. The five pages are built first, then each is moved into the container while its
 * button joins the row, so a button's position equals its page's tab index. One small function,
 * show, carries out each switch, setting the current tab and the state of the buttons together.
 */
#include "game/gallery/gallery.h"

#include <vector>

#include "engine/render/canvas_layer.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/tab_container.h"
#include "game/gallery/gallery_pages.h"
#include "game/gallery/gallery_parts.h"

namespace game {

using namespace gallery;

std::unique_ptr<engine::Node> build_gallery() {
    auto layer = std::make_unique<engine::CanvasLayer>("Gallery");
    auto* screen = add<engine::Control>(*layer, "GalleryScreen");
    screen->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
    // The screen spans the whole window and is only a frame, so it leaves the pointer to the
    // controls inside it.
    screen->set_mouse_filter(engine::MouseFilter::IGNORE);
    auto* margin = add<engine::MarginContainer>(*screen, "GalleryMargin");
    margin->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
    margin->set_margin_all(screen->get_theme().padding);
    auto* column = add<engine::VBoxContainer>(*margin, "GalleryColumn");

    add_label(*column, "GalleryTitle", "界面总览", engine::TextRole::TITLE)->set_align(engine::TextAlign::CENTER);
    add_caption(*column, "GallerySubtitle", "飞升之路 · 控件、物品、字体与声音")->set_align(engine::TextAlign::CENTER);

    // A page switcher of named buttons, as the HUD has, so that scripts reach every page by name.
    auto* switcher = add<engine::HBoxContainer>(*column, "GalleryPageButtons");
    auto* tabs = add<engine::TabContainer>(*column, "GalleryTabs");
    tabs->set_tabs_visible(false);
    tabs->set_v_size_flags(engine::size_flags::EXPAND_FILL);
    struct Entry {
        const char* button;
        const char* title;
        std::unique_ptr<engine::Control> page;
    };
    // The graph page is given the screen for its balloon, so the screen has to exist before this
    // list is built.
    Entry pages[] = {{"ControlsTab", "控件", build_controls_page()},
                     {"ItemsTab", "物品", build_items_page()},
                     {"FontsTab", "字体", build_fonts_page()},
                     {"SoundTab", "声音", build_sound_page()},
                     {"GraphTab", "图谱", build_graph_page(*screen)}};
    std::vector<engine::Button*> buttons;
    // Taken by reference, since the page is moved out of the entry below and a unique_ptr cannot
    // be copied.
    for (Entry& entry : pages) {
        engine::Button* button = add_button(*switcher, entry.button, entry.title);
        button->set_toggle_mode(true);
        button->set_h_size_flags(engine::size_flags::EXPAND_FILL);
        buttons.push_back(button);
        tabs->add_child(std::move(entry.page));
    }
    // The button of the page shown stays selected, also when it is pressed again.
    auto show = [tabs, buttons](int tab) {
        tabs->set_current_tab(tab);
        // Sets all the buttons on each switch, so that exactly one is selected: for tab 2, button
        // 2 goes on and the other four go off.
        for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i]->set_button_pressed(static_cast<int>(i) == tab);
    };
    // Each handler keeps its own copy of show, with the button list inside it, so it does not
    // depend on the locals of this function after the return.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->pressed.connect(*tabs, [show, tab = static_cast<int>(i)] { show(tab); });
    // Opens the first page through the same path as a press, so that its button starts selected
    // too.
    show(0);
    return layer;
}

}  // namespace game
