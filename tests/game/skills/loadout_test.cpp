/*
 * Plays the loadout page the way a player does and then compares the views of one placement: the
 * slot, the coins, the skill bar, the hero's loadout and the stored record. Skills have to be
 * unlocked before they can be placed, and a tab needs its main skill before a sub skill. Slots are
 * emptied with set_ability(nullptr) or their DisBtn, and a load is imitated by raising load_save
 * on the bus. A frame is run after changes that remove nodes, so that the next look at the tree is
 * up to date.
 */
#include "game/skills/loadout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/global/tessel_saver.h"
#include "loadout_fixture.h"

namespace {

using skills_test::LoadoutTest;

// The three cases share one game and one slot, so each has to end with the slot empty and no panel
// or popup left over for the next.
TEST_F(LoadoutTest, APlacementCostsFiveHundredCoinsAndShowsTheSkillOnTheBar) {
    struct Case {
        std::int64_t coins;
        bool placed;
        std::int64_t coins_after;
    };
    // The price is 500 and exactly 500 is enough: 499 is refused and stays 499, 500 leaves 0, and
    // 1200 leaves 700.
    for (const Case c : {Case{499, false, 499}, Case{500, true, 0}, Case{1200, true, 700}}) {
        SCOPED_TRACE(c.coins);
        unlock({4001});
        fixture.master->coins.set(c.coins);
        game::MainSkill& slot = *main_slot(1);
        place(slot, 4001);
        EXPECT_EQ(fixture.master->coins(), c.coins_after);
        EXPECT_EQ(slot.get_ability() != nullptr, c.placed);
        EXPECT_EQ(bar_ids(), c.placed ? std::vector<std::int64_t>{4001} : std::vector<std::int64_t>{});
        if (c.placed) {
            EXPECT_EQ(open_panel(), nullptr);
            EXPECT_EQ(slot.get_node_as<engine::Label>("%NameLabel")->get_text(), "火球术");
            EXPECT_FALSE(slot.get_node_as<engine::Control>("%ChangeBtn")->is_visible());
            // Emptying the slot makes 4001 available again; a placed skill would not be offered in
            // the next case.
            slot.set_ability(nullptr);
        } else {
            ASSERT_FALSE(popups().empty());
            EXPECT_EQ(popups().back()->get_title(), "金币不足");
            // A refusal leaves the selection panel open under the popup, so both have to be
            // removed by hand.
            open_panel()->cancel();
            popups().back()->queue_free();
        }
        fixture.frames(1);
    }
}

TEST_F(LoadoutTest, ConfirmingWithoutAChoiceKeepsTheCoinsAndThePanel) {
    unlock({4001});
    fixture.master->coins.set(800);
    ASSERT_TRUE(fixture.click(*main_slot(1)->get_node_as<engine::Button>("%ChangeBtn")));
    game::SelectSkillsPanel* panel = open_panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(fixture.click(*panel->get_node_as<engine::Button>("%YesBtn")));
    fixture.frames(1);
    EXPECT_EQ(fixture.master->coins(), 800);
    // The same pointer means that the panel stayed open and was not closed and opened anew.
    EXPECT_EQ(open_panel(), panel);
    EXPECT_EQ(main_slot(1)->get_ability(), nullptr);
    EXPECT_TRUE(popups().empty());
    // Escape is its cancel.
    fixture.press_key("Escape");
    fixture.frames(1);
    EXPECT_EQ(open_panel(), nullptr);
    // Escape was used up by the panel; the page beneath it is still the current one.
    EXPECT_EQ(hud->get_current_page(), game::PAGE::SKILLS_PANEL);
}

TEST_F(LoadoutTest, TheSelectionPanelOffersUnlockedSkillsNotPlacedYet) {
    fixture.master->coins.set(5000);
    // Nothing is unlocked yet, and the panel opens all the same, with a note in place of the
    // skills.
    ASSERT_TRUE(fixture.click(*main_slot(1)->get_node_as<engine::Button>("%ChangeBtn")));
    auto* empty = open_panel()->get_node_as<engine::Label>("%EmptyLabel");
    EXPECT_TRUE(empty->is_visible());
    EXPECT_EQ(empty->get_text(), "未解锁技能");
    open_panel()->cancel();
    fixture.frames(1);

    unlock({4006, 4001, 4007, 4004});
    place(*main_slot(1), 4001);
    place(*sub_slot(1, 0), 4004);
    // The panel is opened from tab 2 while both skills sit in tab 1, which shows that a placed
    // skill is held back in every tab and not just its own.
    ASSERT_TRUE(fixture.click(*main_slot(2)->get_node_as<engine::Button>("%ChangeBtn")));
    // Neither the main skill nor the sub skill is offered again; the rest in the order they were unlocked.
    EXPECT_EQ(offered(*open_panel()), (std::vector<std::int64_t>{4006, 4007}));
    EXPECT_FALSE(open_panel()->get_node_as<engine::Control>("%EmptyLabel")->is_visible());
}

TEST_F(LoadoutTest, ASubSlotIsRefusedUntilItsTabHasAMainSkillAndThenGoesOffWithIt) {
    unlock({4001, 4004});
    fixture.master->coins.set(5000);
    game::MainSkill& sub = *sub_slot(1, 0);
    // With the main slot empty the press opens no panel and only leaves a tip.
    ASSERT_TRUE(fixture.click(*sub.get_node_as<engine::Button>("%ChangeBtn")));
    EXPECT_EQ(open_panel(), nullptr);
    EXPECT_EQ(tips, std::vector<std::string>{game::MainSkill::NEED_MAIN_TIP});

    place(*main_slot(1), 4001);
    place(sub, 4004);
    // A sub skill costs the same 500 as a main one, and the refused press cost nothing: 5000 - 2 *
    // 500 = 4000.
    EXPECT_EQ(fixture.master->coins(), 4000);
    const game::TesselAbilityPtr main = main_slot(1)->get_ability();
    ASSERT_EQ(sub.get_parent_ability(), main);
    ASSERT_EQ(main->sub_ability->items.size(), 1u);
    EXPECT_EQ(main->sub_ability->items[0].as<game::TesselAbility>(), sub.get_ability());
    EXPECT_TRUE(sub.get_ability()->is_sub_ability);
    // The hero's loadout lists it under the main skill; the bar has no button of its own for it.
    const engine::Variant* listed = hero().get_config_skills()->find(std::int64_t{4001});
    ASSERT_NE(listed, nullptr);
    ASSERT_EQ(listed->as_list()->items.size(), 1u);
    EXPECT_EQ(listed->as_list()->items[0].to_int(), 4004);
    EXPECT_EQ(bar_ids(), std::vector<std::int64_t>{4001});

    // Emptied, it leaves the main skill and the loadout's list.
    sub.set_ability(nullptr);
    // Both the main ability and the listed entry were fetched before the slot was emptied, so
    // these checks also rely on the lists being changed in place and on the entry for 4001 staying
    // in the map.
    EXPECT_TRUE(main->sub_ability->items.empty());
    EXPECT_TRUE(listed->as_list()->items.empty());
    EXPECT_FALSE(game::is_skill_placed(4004));
}

// A sub skill belongs to its tab's slot and outlives the main skill. 4004 is placed under 4001,
// stays in its slot when 4001 goes, and is attached to 4006 as soon as that is placed.
TEST_F(LoadoutTest, SubSkillsFollowANewMainSkillOfTheirTab) {
    unlock({4001, 4004, 4006});
    fixture.master->coins.set(5000);
    place(*main_slot(1), 4001);
    place(*sub_slot(1, 0), 4004);
    const game::TesselAbilityPtr sub = sub_slot(1, 0)->get_ability();
    main_slot(1)->set_ability(nullptr);
    // With the main slot empty, another sub skill is refused.
    EXPECT_NE(sub_slot(1, 1)->refusal(), "");
    place(*main_slot(1), 4006);
    const game::TesselAbilityPtr main = main_slot(1)->get_ability();
    ASSERT_EQ(main->sub_ability->items.size(), 1u);
    // The pointers match, so the sub ability is the very object from before and was not created
    // again.
    EXPECT_EQ(main->sub_ability->items[0].as<game::TesselAbility>(), sub);
    EXPECT_EQ(bar_ids(), std::vector<std::int64_t>{4006});
}

TEST_F(LoadoutTest, TheSpecialSkillGetsNoButtonButRuns) {
    unlock({4005, 4001});
    // Exactly enough for the two placements, at 500 each.
    fixture.master->coins.set(1000);
    place(*main_slot(1), 4005);
    place(*main_slot(2), 4001);
    EXPECT_EQ(bar_ids(), std::vector<std::int64_t>{4001});
    // 4005 has no button to start it, so its one running scene must come from the placement
    // itself.
    EXPECT_EQ(main_slot(1)->get_ability()->running_scenes().size(), 1u);
}

TEST_F(LoadoutTest, EmptyingAMainSlotTakesItsButtonAwayAndKeepsItsRecord) {
    unlock({4001});
    fixture.master->coins.set(500);
    game::MainSkill& slot = *main_slot(3);
    place(slot, 4001);
    EXPECT_EQ(slot.save_key(), "main_skill_30");
    // Pressed by its button this time, where other tests empty the slot by calling
    // set_ability(nullptr).
    ASSERT_TRUE(fixture.click(*slot.get_node_as<engine::Button>("%DisBtn")));
    fixture.frames(1);
    EXPECT_TRUE(bar_ids().empty());
    EXPECT_FALSE(hero().get_ability_container().is_in_container_by_id(4001));
    EXPECT_EQ(slot.get_node_as<engine::Label>("%NameLabel")->get_text(), "未选择技能");
    const engine::MapPtr record = fixture.saver->get_data("main_skill_30").as_map();
    ASSERT_NE(record, nullptr);
    // The stored record still names 4001 although the slot, the bar and the hero's container have
    // let it go. Code that reads the record cannot take it as proof that the skill is placed.
    EXPECT_EQ(record->find("ability")->as<game::TesselAbility>()->id, 4001);
    EXPECT_FALSE(record->find("sub_skill")->to_bool(true));
}

TEST_F(LoadoutTest, PlacedSkillsStayPlacedWhenALoadEmptiesTheUnlockedSkills) {
    unlock({4001, 4004, 4007});
    fixture.master->coins.set(2000);
    place(*main_slot(1), 4001);
    place(*sub_slot(1, 0), 4004);
    place(*main_slot(2), 4007);
    // What an ascension leaves: no unlocked skill and a hero with an empty loadout; the load hands the slots'
    // skills to the hero again.
    fixture.master->unlocked_skills.set(engine::make_list({}));
    // The hero's loadout is dropped as well, so whatever the bar shows after load_save has to come
    // from the slots.
    hero().set_config_skills(nullptr);
    fixture.bus->load_save.emit();
    fixture.frames(1);
    EXPECT_EQ(bar_ids(), (std::vector<std::int64_t>{4001, 4007}));
    EXPECT_EQ(sub_slot(1, 0)->get_ability()->id, 4004);
    const game::TesselAbilityPtr main = main_slot(1)->get_ability();
    // One entry and not two: handing the skills over again must not attach 4004 to its main skill
    // a second time.
    ASSERT_EQ(main->sub_ability->items.size(), 1u);
    EXPECT_EQ(main->sub_ability->items[0].as<game::TesselAbility>(), sub_slot(1, 0)->get_ability());
}

// Slots that shared a key would overwrite each other's record in the store, so every key has to be
// unique as well as listed in slot_keys().
TEST_F(LoadoutTest, EverySlotOfTheLayoutHasItsOwnDeclaredKey) {
    const std::vector<std::string> declared = game::SkillsPanel::slot_keys();
    std::set<std::string> seen;
    for (int k = 1; k <= game::SkillsPanel::TAB_COUNT; ++k) {
        ASSERT_NE(tab(k), nullptr) << k;
        std::vector<game::MainSkill*> slots{main_slot(k)};
        for (auto* sub : tab(k)->sub_slots()) slots.push_back(sub);
        EXPECT_EQ(slots.size(), 1u + game::SkillsPanel::SUB_SLOTS);
        for (auto* slot : slots) {
            // insert() reports false for a key already seen, which catches two slots with the same
            // one.
            EXPECT_TRUE(seen.insert(slot->save_key()).second) << slot->save_key();
            EXPECT_NE(std::find(declared.begin(), declared.end(), slot->save_key()), declared.end());
        }
    }
    // Every seen key is declared, so equal sizes also rule out a declared key without a slot and a
    // key declared twice.
    EXPECT_EQ(seen.size(), declared.size());
}

TEST_F(LoadoutTest, TheStoreOverThePageListsWhatIsForSaleWhenItOpens) {
    ASSERT_TRUE(fixture.click(*page->get_node_as<engine::Button>("%SkillStoreBtn")));
    auto* grid = page->get_node("%SkillStore/%Items");
    ASSERT_NE(grid, nullptr);
    // All twelve skills are for sale while none is unlocked. After 4002 and 4003 are unlocked with
    // the store closed, reopening must give 12 - 2 = 10, so the list is made anew on opening.
    EXPECT_EQ(skills_test::live_children<game::SkillBtn>(*grid).size(), 12u);
    page->get_node_as<game::PagePanel>("%StorePanel")->close_panel();
    unlock({4002, 4003});  // level rewards while the store was closed
    ASSERT_TRUE(fixture.click(*page->get_node_as<engine::Button>("%SkillStoreBtn")));
    EXPECT_EQ(skills_test::live_children<game::SkillBtn>(*grid).size(), 10u);
    // Escape closes the store before the page.
    fixture.press_key("Escape");
    // One press closes the store only; the page under it stays.
    EXPECT_FALSE(page->get_node_as<engine::Control>("%StorePanel")->is_visible());
    EXPECT_EQ(hud->get_current_page(), game::PAGE::SKILLS_PANEL);
}

TEST_F(LoadoutTest, TheTabButtonsShowTheirTab) {
    for (int k : {7, 3, 1}) {
        ASSERT_TRUE(fixture.click(*page->get_node_as<engine::Button>("%ChangeSkill" + std::to_string(k))));
        EXPECT_EQ(page->current_tab(), k - 1);
        EXPECT_TRUE(tab(k)->is_visible_in_tree());
        EXPECT_TRUE(page->get_node_as<engine::Button>("%ChangeSkill" + std::to_string(k))->is_button_pressed());
    }
    // The loop ends on tab 1, so the button of tab 7, pressed first, must have been released when
    // another tab was chosen.
    EXPECT_FALSE(page->get_node_as<engine::Button>("%ChangeSkill7")->is_button_pressed());
}

}  // namespace
