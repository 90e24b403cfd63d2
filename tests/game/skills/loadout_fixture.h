// The loadout tests' game: the whole world scene with its hero and HUD, the loadout page opened from the HUD, and
// the presses a player makes to fill a slot (its ChangeBtn, a skill of the selection panel, YesBtn).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../ui/hud/hud_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/characters/player.h"
#include "game/skills/config_skill_info.h"
#include "game/skills/main_skill.h"
#include "game/skills/select_skills_panel.h"
#include "game/skills/skill_btn.h"
#include "game/skills/skills_panel.h"
#include "game/ui/hud/skill_item.h"
#include "game/ui/widgets/popup.h"

namespace skills_test {

// Looks at direct children only and keeps their order. A node queued for deletion is still among
// its parent's children until the deletion is carried out, so without this filter a removed button
// or closed panel would still be counted.
template <class T>
std::vector<T*> live_children(const engine::Node& parent) {
    std::vector<T*> out;
    for (engine::Node* child : parent.get_children())
        if (auto* typed = dynamic_cast<T*>(child); typed && !child->is_queued_for_deletion()) out.push_back(typed);
    return out;
}

class LoadoutTest : public hud_test::HudTest {
protected:
    // The world must stand before anything else, since the hud and the bus used below come from
    // it. The page is fetched after a frame so that the change of page has taken effect.
    LoadoutTest() {
        EXPECT_TRUE(world_hud());
        fixture.bus->new_tips.connect(listener, [this](const std::string& text) { tips.push_back(text); });
        hud->change_page(game::PAGE::SKILLS_PANEL);
        fixture.frames(1);
        page = dynamic_cast<game::SkillsPanel*>(hud->get_page(game::PAGE::SKILLS_PANEL));
        EXPECT_NE(page, nullptr) << "the loadout page is not the skills page: "
                                 << hud->get_page(game::PAGE::SKILLS_PANEL)->get_name() << " "
                                 << hud->get_page(game::PAGE::SKILLS_PANEL)->class_info().name();
    }

    // The hero is dereferenced unchecked, so this may only be called while the Master has a
    // player.
    game::Player& hero() const { return *dynamic_cast<game::Player*>(fixture.master->player.get()); }

    void unlock(std::initializer_list<std::int64_t> ids) {
        for (std::int64_t id : ids) fixture.bus->unlocked_ability.emit(id);
    }

    game::ConfigSkillInfo* tab(int k) const {
        return page->get_node_as<game::ConfigSkillInfo>("%SkillsPage/ConfigSkillInfo" + std::to_string(k));
    }
    // A slot of tab k, with that tab shown by its button.
    game::MainSkill* main_slot(int k) {
        show_tab(k);
        return tab(k)->main_slot();
    }
    game::MainSkill* sub_slot(int k, std::size_t i) {
        show_tab(k);
        return tab(k)->sub_slots().at(i);
    }
    // Tabs are numbered from 1 in node names and from 0 in current_tab(), so k = 3 is shown when
    // current_tab() is 2. The button is pressed only when another tab is open.
    void show_tab(int k) {
        if (page->current_tab() != k - 1) {
            EXPECT_TRUE(fixture.click(*page->get_node_as<engine::Button>("%ChangeSkill" + std::to_string(k))));
        }
    }

    // The last child is the panel opened most recently; the result is null when none is open.
    game::SelectSkillsPanel* open_panel() const {
        const auto panels = live_children<game::SelectSkillsPanel>(*hud);
        return panels.empty() ? nullptr : panels.back();
    }
    std::vector<std::int64_t> offered(const game::SelectSkillsPanel& panel) const {
        std::vector<std::int64_t> ids;
        for (auto* button : live_children<game::SkillBtn>(*panel.get_node("%AllSkills")))
            ids.push_back(button->get_data()->id);
        return ids;
    }

    // The slot's ChangeBtn, the skill's button in the panel and the panel's YesBtn, as a player presses them.
    void place(game::MainSkill& slot, std::int64_t id) {
        // ASSERT_TRUE needs a function returning void, and its failure leaves place() only, not
        // the calling test. A placement the game refuses is no failure here, so callers check the
        // slot or the coins themselves.
        ASSERT_TRUE(fixture.click(*slot.get_node_as<engine::Button>("%ChangeBtn")));
        game::SelectSkillsPanel* panel = open_panel();
        ASSERT_NE(panel, nullptr) << "no selection panel";
        // The panel has just been created, so its buttons need their positions before one can be
        // clicked.
        fixture.gui->update_layout();
        // If the id is not offered, no skill is pressed and YesBtn is confirmed without a choice.
        for (auto* button : live_children<game::SkillBtn>(*panel->get_node("%AllSkills")))
            if (button->get_data()->id == id) {
                ASSERT_TRUE(fixture.click(*button));
            }
        ASSERT_TRUE(fixture.click(*panel->get_node_as<engine::Button>("%YesBtn")));
        fixture.frames(1);
    }

    std::vector<std::int64_t> bar_ids() const {
        std::vector<std::int64_t> ids;
        for (auto* item : live_children<game::SkillItem>(*node("%SkillBar"))) ids.push_back(item->get_ability()->id);
        return ids;
    }

    std::vector<game::Popup*> popups() const { return live_children<game::Popup>(*hud); }

    game::SkillsPanel* page = nullptr;
    std::vector<std::string> tips;
};

}  // namespace skills_test
