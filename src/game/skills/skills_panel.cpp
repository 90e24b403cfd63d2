/*
 * Switches between the loadout tabs and opens the store over them. ready wires the buttons and
 * selects tab 0; later presses go through select_tab too, which keeps the page and the button
 * marks in step. Tabs count from 0 here, while button names and the ids behind the save keys count
 * from 1.
 */
#include "game/skills/skills_panel.h"

#include <string>

#include "engine/ui/base_button.h"
#include "engine/ui/tab_container.h"
#include "game/skills/main_skill.h"
#include "game/skills/skill_store.h"
#include "game/ui/interface_click.h"
#include "game/ui/page_host.h"
#include "game/ui/widgets/title_bar.h"

namespace game {

namespace {

std::string tab_button(int tab) { return "%ChangeSkill" + std::to_string(tab + 1); }

}  // namespace

const engine::ClassInfo& SkillsPanel::static_class_info() {
    static const engine::ClassInfo info("SkillsPanel", &engine::Control::static_class_info());
    return info;
}

// 7 tabs of 4 slots give 28 keys, from main_skill_10 to 13 up to main_skill_70 to 73. They must
// match what MainSkill::save_key builds, or a slot's record would go under an undeclared key.
std::vector<std::string> SkillsPanel::slot_keys() {
    std::vector<std::string> keys;
    for (int tab = 1; tab <= TAB_COUNT; ++tab)
        for (int slot = 0; slot <= SUB_SLOTS; ++slot)
            keys.push_back(std::string(MainSkill::KEY_PREFIX) + std::to_string(tab * TAB_UI_ID_STEP + slot));
    return keys;
}

void SkillsPanel::ready() {
    if (auto* bar = get_node_as<TitleBar>("%TitleBar")) bar->set_title_text(TITLE);
    for (int tab = 0; tab < TAB_COUNT; ++tab)
        if (auto* button = get_node_as<engine::BaseButton>(tab_button(tab)))
            button->pressed.connect(*this, [this, tab] {
                play_interface_click();
                select_tab(tab);
            });
    if (auto* store = get_node_as<engine::BaseButton>("%SkillStoreBtn"))
        store->pressed.connect(*this, [this] {
            play_interface_click();
            open_store();
        });
    if (auto* panel = get_node_as<PagePanel>("%StorePanel")) {
        // Starts hidden; open_store shows it and its own cancel closes it.
        panel->hide();
        if (auto* bar = panel->get_node_as<TitleBar>("%StoreTitleBar"))
            bar->cancel_callable = [panel] {
                play_interface_click();
                panel->close_panel();
            };
    }
    select_tab(0);
}

void SkillsPanel::select_tab(int tab) {
    if (tab < 0 || tab >= TAB_COUNT) return;
    if (auto* page = get_node_as<engine::TabContainer>("%SkillsPage")) page->set_current_tab(tab);
    // All buttons are set, not just the new one, so the previous tab's mark goes off.
    for (int other = 0; other < TAB_COUNT; ++other)
        if (auto* button = get_node_as<engine::BaseButton>(tab_button(other))) button->set_button_pressed(other == tab);
}

int SkillsPanel::current_tab() const {
    const auto* page = get_node_as<engine::TabContainer>("%SkillsPage");
    // Without the container the first tab is reported.
    return page ? page->get_current_tab() : 0;
}

void SkillsPanel::open_store() {
    // Shown through its panel, the store does not see a change of its own visibility: it lists anew here.
    if (auto* store = get_node_as<SkillStore>("%SkillStore")) store->update_ui();
    if (auto* panel = get_node_as<PagePanel>("%StorePanel")) panel->show();
}

}  // namespace game
