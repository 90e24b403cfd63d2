/*
 * Drives the HUD through a headless game and checks what a player would see and hear: pages and
 * their buttons, the slide-out, Escape and saving, red-point flags, level-up summaries, popups,
 * tips and labels. Most tests create the HUD alone, change the game's state or emit a bus signal,
 * then read the nodes. The page table, developer mode and the start values must be set before the
 * HUD is created. Clicks, slides and queued modals need frames to take effect, while labels and
 * flags are often read with no frame in between.
 */
#include "game/ui/hud/hud.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../tooltip/tooltip_items.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/tab_container.h"
#include "game/global/const.h"
#include "game/global/tessel_saver.h"
#include "game/resources/time_resource.h"
#include "game/ui/hud/developer_mode.h"
#include "game/ui/hud/hud_pages.h"
#include "game/ui/widgets/level_up_summary.h"
#include "game/ui/widgets/popup.h"
#include "game/ui/widgets/tips.h"
#include "hud_fixture.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace hud_test {
namespace {

using game::Hud;
using game::PAGE;

// Collects the direct children of type T, hidden ones included, in child order. Those queued for
// deletion are left out, because a closed popup or summary can still be in the tree until the
// frame ends.
template <class T>
std::vector<T*> children_of(const engine::Node& parent) {
    std::vector<T*> out;
    for (engine::Node* child : parent.get_children())
        if (auto* typed = dynamic_cast<T*>(child); typed && !child->is_queued_for_deletion()) out.push_back(typed);
    return out;
}

TEST_F(HudTest, PagesStandInPageOrderAndOnlyTheBuiltOnesComeFromPrefabs) {
    ASSERT_TRUE(lone_hud());
    engine::TabContainer* pages = hud->get_pages();
    ASSERT_NE(pages, nullptr);
    // Each page has a tab, built or not, so a page's number is also its tab index.
    ASSERT_EQ(pages->get_tab_count(), game::PAGE_COUNT);
    const auto& table = fixture.services.get<game::HudPageTable>();
    for (int i = 0; i < game::PAGE_COUNT; ++i) {
        const auto page = static_cast<PAGE>(i);
        engine::Control* control = hud->get_page(page);
        ASSERT_NE(control, nullptr);
        const std::string_view prefab = table.prefab(page);
        if (prefab.empty()) {
            EXPECT_EQ(control->get_name(), std::string(game::page_name(page)) + "Page");
            EXPECT_EQ(control->get_mouse_filter(), engine::MouseFilter::IGNORE);
            EXPECT_EQ(control->get_child_count(), 0u);
        } else {
            EXPECT_EQ(control->get_scene_file_path(), prefab) << game::page_name(page);
        }
    }
    EXPECT_EQ(hud->get_current_page(), PAGE::HOME);
}

TEST_F(HudTest, ChangePagePlaysTheClickShowsThePotionsAndThePageLeftClosesTheTooltip) {
    ASSERT_TRUE(lone_hud());
    auto* tooltip = node("ItemToolTip");
    ASSERT_NE(tooltip, nullptr);
    struct Case {
        PAGE from, to;
        // Whether the tooltip is still open after the second change of page.
        bool tooltip_stays;
    };
    // Only a change to the same open page keeps the tooltip. Going home closes it even from home,
    // as the last case shows.
    for (const Case c :
         {Case{PAGE::INVENTORY, PAGE::INVENTORY, true}, Case{PAGE::INVENTORY, PAGE::CHARACTER_PANEL, false},
          Case{PAGE::REPO, PAGE::SETTING, false}, Case{PAGE::SETTING, PAGE::RANKING_LIST, false},
          Case{PAGE::INVENTORY, PAGE::HOME, false}, Case{PAGE::HOME, PAGE::HOME, false}}) {
        SCOPED_TRACE(std::string(game::page_name(c.from)) + " -> " + std::string(game::page_name(c.to)));
        // The starting page is entered before the tooltip opens, since this change could close it
        // and plays a click of its own.
        hud->change_page(c.from);
        fixture.bus->change_item_tooltip_state.emit(tooltip_test::make_item("头盔"));
        ASSERT_TRUE(tooltip->is_visible());
        // Hidden by hand, so that its being visible afterwards is the work of change_page.
        node("%HealingItemsBar")->set_visible(false);
        fixture.frames(1);  // a sound asked for twice in one frame plays once
        const int clicks = plays(game::Master::CLICK_SOUNDS);
        hud->change_page(c.to);
        EXPECT_EQ(tooltip->is_visible(), c.tooltip_stays);
        // The difference is taken because the sounds of earlier cases stay in the record.
        EXPECT_EQ(plays(game::Master::CLICK_SOUNDS), clicks + 1);
        EXPECT_EQ(hud->get_current_page(), c.to);
        EXPECT_TRUE(hud->get_page(c.to)->is_visible_in_tree());
        EXPECT_TRUE(node("%HealingItemsBar")->is_visible_in_tree());
        // A null item closes the tooltip, so the next case starts without the one the first case
        // leaves open.
        fixture.bus->change_item_tooltip_state.emit(nullptr);
    }
}

// Walks through the rows the game's own systems added, so a newly registered page is covered
// without touching this test.
TEST_F(HudTest, EachBottomButtonOpensItsPageAndTheTitleBarTakesItHome) {
    ASSERT_TRUE(lone_hud());
    const auto& rows = fixture.services.get<game::HudPageTable>().rows();
    ASSERT_FALSE(rows.empty());
    for (const game::PageRow& row : rows) {
        SCOPED_TRACE(row.button);
        auto* button = node<engine::Button>("%" + row.button);
        ASSERT_NE(button, nullptr);
        // A row whose button the scene lacks has a made one in the 更多 slide-out, reached by sliding it out.
        if (node("%SubFunctions")->is_ancestor_of(button)) {
            // Opening a page from the slide-out sends it back in, so it may have to be slid out
            // again for each row.
            if (!button->is_visible_in_tree()) {
                ASSERT_TRUE(fixture.click(*node<engine::Button>("%ShowMoreBtn")));
                // Lets the slide finish, so that the button is in its place when clicked.
                fixture.frames(20);
            }
        } else {
            const std::string bar = button->get_parent()->get_name();
            EXPECT_TRUE(bar == "Buttons" || bar == "DailyButtons") << "the scene's own button, in " << bar;
        }
        // A real click at the button's place, so a button covered by something else would fail
        // here.
        ASSERT_TRUE(fixture.click(*button));
        EXPECT_EQ(hud->get_current_page(), row.page);
        hud->change_page(PAGE::HOME);
    }
}

TEST_F(HudTest, ARowWhoseButtonTheSceneLacksGetsOneInTheSlideOut) {
    // Taken by reference, because the rows have to change in the service that the HUD reads.
    auto& table = fixture.services.get<game::HudPageTable>();
    // Only this test's rows: the systems fill every page of the game with their own.
    table = game::HudPageTable{};
    // The prefab is borrowed from another page, as only its being loaded matters here. `clears`
    // names the red point that opening the page puts out.
    ASSERT_TRUE(table.add({.page = PAGE::EVERY_DAY_QUEST,
                           .prefab = "Scene/UI/CharacterPanel",
                           .button = "QuestBtn",
                           .label = "每日任务",
                           .clears = game::RedPoint::EVERY_DAY_QUEST}));
    ASSERT_TRUE(
        table.add({.page = PAGE::RANKING_LIST, .prefab = "Scene/UI/CharacterPanel", .button = "RankingListBtn"}));
    // The rows must be in the table by now, since the HUD makes the missing buttons when it is
    // created.
    ASSERT_TRUE(lone_hud());
    auto* made = node<engine::Button>("%QuestBtn");
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(node("%SubFunctions")->is_ancestor_of(made));
    EXPECT_EQ(made->get_text(), "每日任务");
    // Without a label the button shows the page's name; the made buttons keep the rows' order.
    auto* ranking = node<engine::Button>("%RankingListBtn");
    ASSERT_NE(ranking, nullptr);
    EXPECT_EQ(ranking->get_text(), "RankingList");
    // A lower child index means an earlier place in the slide-out, as the quest row was added
    // first.
    EXPECT_LT(made->get_index(), ranking->get_index());
    // The ranking row names no red point to clear, so its button gets no dot.
    EXPECT_EQ(ranking->get_node("RedPoint"), nullptr);

    // The red dot follows the HUD's flag.
    auto* dot = node("%QuestBtn/RedPoint");
    ASSERT_NE(dot, nullptr);
    hud->set_show_every_day_quest_red_point(true);
    EXPECT_TRUE(dot->is_visible());

    // Out with 更多, then the page opens, the dot is cleared and the slide-out goes back.
    ASSERT_TRUE(fixture.click(*node<engine::Button>("%ShowMoreBtn")));
    // The slide-out needs these frames to come fully out before its button can be pressed.
    fixture.frames(20);
    ASSERT_TRUE(fixture.click(*made));
    EXPECT_EQ(hud->get_current_page(), PAGE::EVERY_DAY_QUEST);
    EXPECT_EQ(hud->get_page(PAGE::EVERY_DAY_QUEST)->get_scene_file_path(), "Scene/UI/CharacterPanel");
    // Opening the page puts out the flag itself and not just the dot, so a later refresh cannot
    // light it again.
    EXPECT_FALSE(hud->get_show_every_day_quest_red_point());
    EXPECT_FALSE(dot->is_visible());
    // The toggle is released at once, but the slide-out is hidden only after the frames that slide
    // it back.
    EXPECT_FALSE(node<engine::Button>("%ShowMoreBtn")->is_button_pressed());
    fixture.frames(20);
    EXPECT_FALSE(node("%SubFunctions")->is_visible());
}

// Fills the slide-out with five more pages and the developer buttons, then compares screen
// positions to see that it neither reaches into the bottom bar nor rises above the stage strip.
TEST_F(HudTest, TheSlideOutGrowsUpwardAndStaysAboveTheBottomBar) {
    auto& table = fixture.services.get<game::HudPageTable>();
    const PAGE extra[] = {PAGE::FRIENDS, PAGE::RANKING_LIST, PAGE::TOWER, PAGE::DUNGEON, PAGE::GACHA};
    // Pages whose systems add their rows already have their buttons.
    for (const PAGE page : extra) {
        // A second row for the same page would be refused, so existing ones are kept. The lookup
        // below then needs their button to be the page's name followed by Btn as well.
        if (table.find(page)) continue;
        ASSERT_TRUE(table.add(
            {.page = page, .prefab = "Scene/UI/CharacterPanel", .button = std::string(game::page_name(page)) + "Btn"}));
    }
    // Every button the slide-out can hold.
    fixture.services.get<game::DeveloperMode>().turn_on();
    // Made only after the rows were added and developer mode turned on, since both decide which
    // buttons it holds.
    ASSERT_TRUE(lone_hud());
    ASSERT_TRUE(fixture.click(*node<engine::Button>("%ShowMoreBtn")));
    fixture.frames(20);
    // Positions are read straight from the controls, so the layout has to be brought up to date
    // first.
    fixture.gui->update_layout();
    // The control's own origin turned into screen coordinates. Screen y grows downward, so a
    // smaller value lies higher.
    const auto top_of = [this](const engine::Control& c) {
        return fixture.gui->screen_transform_of(c).xform({0, 0}).y;
    };
    // The same with the control's height added, which gives its lower edge.
    const auto bottom_of = [this](const engine::Control& c) {
        return fixture.gui->screen_transform_of(c).xform({0, c.get_size().y}).y;
    };
    const engine::Control* bottom_bar = node("BottomBar");
    const engine::Control* last = node("%GetEquipmentBtn");
    // Equal values are allowed: the slide-out may touch the bar but not overlap it.
    EXPECT_LE(bottom_of(*last), top_of(*bottom_bar));
    for (const PAGE page : extra) {
        SCOPED_TRACE(game::page_name(page));
        auto* button = node<engine::Button>("%" + std::string(game::page_name(page)) + "Btn");
        ASSERT_NE(button, nullptr);
        // The upper limit: however many rows there are, no button may rise above the top of the
        // stage strip.
        EXPECT_GE(top_of(*button), top_of(*node("StageStrip")));
        // Page buttons stand above the developer ones, so new rows push the stack upward and leave
        // its foot in place.
        EXPECT_LT(bottom_of(*button), top_of(*node("%GetSkillBtn")));
        ASSERT_TRUE(fixture.click(*button));  // nothing lies over it
        EXPECT_EQ(hud->get_current_page(), page);
        // The click on the page's button sent the slide-out back, so it is brought out again for
        // the next one.
        ASSERT_TRUE(fixture.click(*node<engine::Button>("%ShowMoreBtn")));
        fixture.frames(20);
    }
}

TEST_F(HudTest, OnHomeThePointerReachesTheFieldAndAPageTakesIt) {
    ASSERT_TRUE(lone_hud());
    fixture.gui->update_layout();
    // No control at a point means that the press goes on to the field. The three points lie in the
    // middle, near the left edge and further down on the right.
    for (const engine::Vec2 field_point : {engine::Vec2{540, 900}, engine::Vec2{60, 400}, engine::Vec2{1000, 1400}})
        EXPECT_EQ(fixture.gui->control_at(field_point), nullptr) << field_point.x << "," << field_point.y;
    hud->change_page(PAGE::SETTING);
    fixture.gui->update_layout();
    // The first of the points above, now taken by the settings page.
    EXPECT_NE(fixture.gui->control_at({540, 900}), nullptr);
}

TEST_F(HudTest, EscapeGoesHomeFromAPageAndOnHomeSavesTheSlotAndQuits) {
    ASSERT_TRUE(lone_hud());
    // The HUD always stands in a world; a stand-in registers as one, so the close path saves.
    engine::Node world;
    fixture.master->world = &world;
    // Names the slot that the close path writes to.
    fixture.master->current_save_slot.set(fixture.saver->save_path());
    // A value that the slot does not hold yet, so reading it back shows whether a save took place.
    fixture.master->coins.set(4321);
    hud->change_page(PAGE::INVENTORY);
    press_key("Escape");
    EXPECT_EQ(hud->get_current_page(), PAGE::HOME);
    EXPECT_FALSE(fixture.tree->quit_requested());
    // The slot still gives 0: going home from a page does not save.
    EXPECT_EQ(fixture.saver->get_data_but_load("coins", fixture.saver->save_path()).to_int(), 0);

    press_key("Escape");
    EXPECT_TRUE(fixture.tree->quit_requested());
    EXPECT_EQ(fixture.tree->exit_code(), 0);
    // The second Escape has written the coins before asking to quit.
    EXPECT_EQ(fixture.saver->get_data_but_load("coins", fixture.saver->save_path()).to_int(), 4321);
}

// A damaged file in the slot's place is never overwritten, so the close path cannot save: the player is asked.
TEST(HudClose, EscapeWithASlotThatCannotBeWrittenAsksToRetryOrQuitAnyway) {
    struct Case {
        const char* what;
        bool fix_then_retry;  // else: quit anyway
        // The coins found in the slot at the end. 0 marks the case in which nothing is saved and
        // the damaged file must stay as it was.
        std::int64_t saved_coins;
    };
    for (const Case c : {Case{"retry after the fix", true, 4321}, Case{"quit anyway", false, 0}}) {
        SCOPED_TRACE(c.what);
        // Each case gets a whole game of its own, since each ends with a quit requested that would
        // spoil the next one's checks.
        test_support::GameFixture game;
        auto hero = std::make_shared<game::CharacterData>();
        hero->set_max_hp(1000);
        hero->set_hp(1000);
        hero->set_level(3);
        game.master->player_output_data = hero;
        game::Hud* the_hud = game.instance<game::Hud>(game::Hud::SCENE);
        ASSERT_NE(the_hud, nullptr);
        engine::Node world;
        game.master->world = &world;
        const std::string slot = game.saver->save_path();
        const std::filesystem::path file = game.saver->slot_file(slot);
        game.master->current_save_slot.set(slot);
        // The text is no save file, so the saver refuses to write over it and the close path
        // fails.
        test_support::write_bytes(file, "这不是存档\n");
        game.master->coins.set(4321);
        game.press_key("Escape");
        // The popup comes up with this frame. Until it is answered the game must not quit.
        game.frames(1);
        EXPECT_FALSE(game.tree->quit_requested());
        std::vector<game::Popup*> popups = children_of<game::Popup>(*the_hud);
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(popups[0]->get_title(), "存档失败");
        auto* yes = dynamic_cast<engine::Button*>(popups[0]->find_child("YesBtn"));
        auto* cancel = dynamic_cast<engine::Button*>(popups[0]->find_child("CancelBtn"));
        ASSERT_TRUE(yes && cancel);
        EXPECT_EQ(yes->get_text(), "重试");
        EXPECT_EQ(cancel->get_text(), "仍然退出");

        if (c.fix_then_retry) {
            // Still damaged: the retry fails and asks again.
            ASSERT_TRUE(game.click(*yes));
            game.frames(1);
            EXPECT_FALSE(game.tree->quit_requested());
            // The first popup is gone after its answer, so the list has to be fetched again and
            // the old pointers must not be used.
            popups = children_of<game::Popup>(*the_hud);
            ASSERT_EQ(popups.size(), 1u);
            // This is the fix: with the damaged file gone, nothing stands in the way of writing
            // the slot.
            std::filesystem::remove(file);
            // The button of the second popup, as the earlier pointer belonged to the first one.
            yes = dynamic_cast<engine::Button*>(popups[0]->find_child("YesBtn"));
            ASSERT_TRUE(yes);
            ASSERT_TRUE(game.click(*yes));
        } else {
            ASSERT_TRUE(game.click(*cancel));
        }
        // Both ways end in a normal quit with exit code 0; they differ only in what is left in the
        // slot.
        EXPECT_TRUE(game.tree->quit_requested());
        EXPECT_EQ(game.tree->exit_code(), 0);
        if (c.saved_coins) {
            EXPECT_EQ(game.saver->get_data_but_load("coins", slot).to_int(), c.saved_coins);
        } else {
            EXPECT_EQ(test_support::read_bytes(file), "这不是存档\n");  // left alone
        }
    }
}

TEST_F(HudTest, AnOpenPopupHearsEscapeBeforeTheHud) {
    ASSERT_TRUE(lone_hud());
    fixture.bus->show_popup.emit("标题", "内容", true);
    fixture.frames(1);
    // On the home page this Escape would quit if the HUD heard it. The popup takes it and closes
    // instead.
    press_key("Escape");
    fixture.frames(1);
    EXPECT_FALSE(fixture.tree->quit_requested());
    EXPECT_TRUE(children_of<game::Popup>(*hud).empty());
}

// The setters write to the saver's active set, save() carries that to the slot, and after a load
// the signal tells the HUD to take the values over.
TEST_F(HudTest, FlagSettersWriteTheirKeysAndALoadAppliesTheStoredOnes) {
    ASSERT_TRUE(lone_hud());
    const std::string slot = fixture.saver->save_path();
    hud->set_show_days_checkin_red_point(false);
    hud->set_show_every_day_quest_red_point(false);
    hud->set_should_show_every_day_reward(false);
    // Each setter has written its key already, without waiting for a save.
    for (const char* key : {Hud::DAYS_CHECKIN_KEY, Hud::EVERY_DAY_QUEST_KEY, Hud::EVERY_DAY_REWARD_KEY})
        EXPECT_EQ(fixture.saver->get_data(key), engine::Variant(false)) << key;
    ASSERT_TRUE(fixture.saver->save(slot));

    // Another run: a fresh HUD starts with every flag true, the load gives back what was saved.
    hud->queue_free();
    // The old HUD has to be gone first, or it would hear the load signal along with the new one.
    fixture.frames(1);
    ASSERT_TRUE(lone_hud());
    EXPECT_TRUE(hud->get_show_days_checkin_red_point());
    // Loading only fills the saver; the HUD takes the flags over when load_save is emitted.
    ASSERT_EQ(fixture.saver->load_save(slot), game::LoadResult::OK);
    fixture.bus->load_save.emit();
    EXPECT_FALSE(hud->get_show_days_checkin_red_point());
    EXPECT_FALSE(hud->get_show_every_day_quest_red_point());
    EXPECT_FALSE(hud->get_should_show_every_day_reward());
}

TEST_F(HudTest, ALoadWithoutTheKeysLeavesTheFlagsAndTheBusSignalsSetThem) {
    ASSERT_TRUE(lone_hud());
    hud->set_show_every_day_quest_red_point(false);
    // An empty slot has none of the keys. A missing key leaves the flag as it stands, so the
    // lowered one stays false and the untouched one true.
    ASSERT_EQ(fixture.saver->load_save("slot3"), game::LoadResult::EMPTY);
    fixture.bus->load_save.emit();
    EXPECT_FALSE(hud->get_show_every_day_quest_red_point());
    EXPECT_TRUE(hud->get_show_days_checkin_red_point());

    // Other systems raise or set the flags over the bus without knowing the HUD.
    fixture.bus->show_every_day_quest_red_point.emit();
    EXPECT_TRUE(hud->get_show_every_day_quest_red_point());
    fixture.bus->set_should_show_reward_day_reward.emit(false);
    EXPECT_FALSE(hud->get_should_show_every_day_reward());
    // A flag set over the bus is stored just like one set through its setter.
    EXPECT_EQ(fixture.saver->get_data(Hud::EVERY_DAY_REWARD_KEY), engine::Variant(false));
}

TEST_F(HudTest, ANewDayRaisesTheFlagsAtCreationOrOnceTheSlotsLeaveTimeIsKnown) {
    // 86400 seconds are one day, so this moment falls on the previous date by the game's own
    // clock.
    const auto yesterday = game::TimeResource::at(*fixture.clock, fixture.clock->unix_seconds() - 86400);
    // At creation: the leave time held before any load says a day has passed.
    fixture.master->last_leave_time.set(yesterday);
    // Stored as false beforehand, so a true found after creation must have been written by the
    // HUD.
    fixture.saver->set_data(Hud::DAYS_CHECKIN_KEY, false);
    ASSERT_TRUE(lone_hud());
    EXPECT_EQ(fixture.saver->get_data(Hud::DAYS_CHECKIN_KEY), engine::Variant(true));
    hud->queue_free();
    fixture.frames(1);

    // At the load: the start value says nothing; the slot's saved leave time then does.
    fixture.master->last_leave_time.set(std::make_shared<game::TimeResource>());
    // This HUD is created with a default leave time, so it cannot tell yet that a new day has
    // come.
    ASSERT_TRUE(lone_hud());
    const std::string slot = fixture.saver->save_path2();
    // The slot says that the flags were already put out, but also that the game was left
    // yesterday.
    fixture.saver->set_data(Hud::DAYS_CHECKIN_KEY, false);
    fixture.saver->set_data(Hud::EVERY_DAY_QUEST_KEY, false);
    fixture.saver->set_data("last_leave_time", yesterday);
    ASSERT_TRUE(fixture.saver->save(slot));
    // Lowered once more, so that a raised flag at the end is the load's doing.
    hud->set_show_days_checkin_red_point(false);
    ASSERT_EQ(fixture.saver->load_save(slot), game::LoadResult::OK);
    fixture.bus->load_save.emit();
    // The new day outweighs the stored values: both keys were saved as false, yet the flags are up
    // again.
    EXPECT_TRUE(hud->get_show_days_checkin_red_point());
    EXPECT_TRUE(hud->get_show_every_day_quest_red_point());
    EXPECT_TRUE(hud->get_should_show_every_day_reward());
}

// One gain may reach several levels before their signals go out, or each signal may follow its own level: either
// way a run of level-ups is one summary from the first level's values to the last one's.
TEST_F(HudTest, LevelUpsInARowJoinOneSummaryAndOfflineOnesShowOneAtMostPerHud) {
    struct Case {
        const char* name;
        bool offline;
        // True: the hero gains all three levels before the first signal. False: each signal
        // follows its own level.
        bool signals_after_all_levels;
    };
    for (const Case c : {Case{"ordinary, each level told at once", false, false},
                         Case{"ordinary, levels first, then the signals", false, true}, Case{"offline", true, false}}) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh HUD, since whether an offline summary was shown is remembered
        // per HUD.
        if (hud) hud->queue_free();
        fixture.frames(1);
        ASSERT_TRUE(lone_hud());
        auto hero = std::make_shared<game::CharacterData>();
        // Three levels up from 4 lead to 7, and each adds one strength, from 3 to 6.
        hero->set_level(4);
        hero->set_strength(3);
        fixture.master->player_data = hero;
        fixture.master->next_reward_player_level.set(100);  // no skill reward popups in between
        engine::Node* container = node<engine::Node>("%LevelUpContainer");
        // Sounds add up over the cases, so only the difference counts.
        const int before = plays(game::Const::SOUNDS.get("WindUp"));
        const auto signal = [&] {
            if (c.offline)
                fixture.bus->player_offline_level_up.emit();
            else
                fixture.bus->player_level_up.emit();
        };
        for (int i = 0; i < 3; ++i) {
            hero->level_up();
            if (!c.signals_after_all_levels) signal();
        }
        // All three signals arrive when the record already stands at level 7. The summary must
        // still start from 4, so the record alone at the time of the signal is not enough to tell
        // the starting values.
        if (c.signals_after_all_levels)
            for (int i = 0; i < 3; ++i) signal();
        fixture.frames(1);
        auto summaries = children_of<game::LevelUpSummary>(*container);
        ASSERT_EQ(summaries.size(), 1u);
        EXPECT_EQ(summaries[0]->get_node_as<engine::Label>("%LevelLabel")->get_text(), "Lv.4 → Lv.7");
        // The changes are keyed by the name the player reads, not by the record's field name, and
        // hold the first value and the last.
        const engine::ListPtr strength = summaries[0]->get_changes()->find(std::string("力量"))->as_list();
        EXPECT_EQ(strength->items, (std::vector<engine::Variant>{std::int64_t{3}, std::int64_t{6}}));
        // Three signals make one summary, so the sound plays once as well.
        EXPECT_EQ(plays(game::Const::SOUNDS.get("WindUp")) - before, 1);
        EXPECT_EQ(hud->get_offline_level_up_get(), c.offline);

        // Once it is closed, the next level-up makes a new one, unless it is offline again.
        summaries[0]->close();
        // Lets the closed summary leave the tree, so that the next level-up cannot join it.
        fixture.frames(2);
        hero->level_up();
        signal();
        fixture.frames(1);
        summaries = children_of<game::LevelUpSummary>(*container);
        // The HUD has shown its one offline summary, so the offline case now shows none.
        ASSERT_EQ(summaries.size(), c.offline ? 0u : 1u);
        if (!c.offline) {
            // A run of a single level has no arrow and names only the level reached.
            EXPECT_EQ(summaries[0]->get_node_as<engine::Label>("%LevelLabel")->get_text(), "Lv.8");
        }
        // An ordinary level-up still shows, and tells only its own level.
        if (c.offline) {
            hero->level_up();
            fixture.bus->player_level_up.emit();
            fixture.frames(1);
            summaries = children_of<game::LevelUpSummary>(*container);
            ASSERT_EQ(summaries.size(), 1u);
            // The hero reached level 8 offline without a summary. That level is not added to this
            // one, or the text would hold an arrow.
            EXPECT_EQ(summaries[0]->get_node_as<engine::Label>("%LevelLabel")->get_text(), "Lv.9");
        }
    }
}

TEST_F(HudTest, PopupsShowOneAtATimeInOrderWithTheirSoundAndTheDimGoesAway) {
    ASSERT_TRUE(lone_hud());
    // The dim is put up by hand so that its removal can be seen, first when a popup is asked for
    // and later when one is closed.
    hud->show_color_rect();
    int yes = 0;
    fixture.bus->show_popup.emit("一", "第一个", false, [&yes] { ++yes; });
    // Checked before any frame: the request itself takes the dim away.
    EXPECT_FALSE(node("%ColorRect")->is_visible());
    fixture.frames(1);
    // Asked for while the first is still up, so it has to wait.
    fixture.bus->show_popup.emit("二", "第二个", true);
    fixture.frames(1);
    auto popups = children_of<game::Popup>(*hud);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->get_title(), "一");
    // The third argument of show_popup decides whether there is a cancel button.
    EXPECT_FALSE(popups[0]->get_show_cancel_btn());
    // Two popups were asked for but one sound was played: it belongs to the showing, not to the
    // request.
    EXPECT_EQ(plays(game::Master::POPUP_SOUNDS), 1);
    EXPECT_EQ(fixture.gui->get_modal(), popups[0]);
    popups[0]->press_yes();
    // The callback runs during the press itself, with no frame needed.
    EXPECT_EQ(yes, 1);

    fixture.frames(1);
    popups = children_of<game::Popup>(*hud);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->get_desc(), "第二个");
    EXPECT_TRUE(popups[0]->get_show_cancel_btn());
    EXPECT_EQ(plays(game::Master::POPUP_SOUNDS), 2);
    hud->show_color_rect();
    // Cancelling closes the popup too, and takes the dim down at once.
    popups[0]->press_cancel();
    EXPECT_FALSE(node("%ColorRect")->is_visible());
    fixture.frames(1);
    EXPECT_TRUE(children_of<game::Popup>(*hud).empty());
}

// Unlike popups, tips do not wait for one another: both stand on the HUD together, in the order
// they were sent.
TEST_F(HudTest, TipsAndTalentPointsBecomeTipsOnTheHud) {
    ASSERT_TRUE(lone_hud());
    fixture.bus->new_tips.emit("背包已满");
    fixture.bus->get_talent_point.emit(3);
    const auto tips = children_of<game::Tips>(*hud);
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_EQ(tips[0]->get_text(), "背包已满");
    EXPECT_EQ(tips[1]->get_text(), "获得 3 技能点");
}

TEST_F(HudTest, StageLabelsFollowTheLocationAndADungeonKeepsThem) {
    ASSERT_TRUE(lone_hud());
    using L = game::Const::LOCATIONS;
    struct Case {
        L location;
        // The stage with its kills, then the tower floor with its kills. Both pairs are set in
        // every row, so a label that reads the wrong pair is caught.
        std::int64_t level, kills, floor, floor_kills;
        const char* stage;
        const char* remain;
    };
    // In order: the dungeon row keeps what the tower row showed, whatever the counters say.
    for (const Case c : {Case{L::WORLD, 7, 25, 3, 12, "第 7 关", "余剩：25 只怪物"},
                         Case{L::TOWER, 7, 25, 3, 12, "第 3 层", "余剩：12 只怪物"},
                         Case{L::DUNGEON, 8, 99, 99, 99, "第 3 层", "余剩：12 只怪物"}}) {
        // The world row reads 7 and 25, and the tower row 3 and 12 from the same counters. The
        // dungeon row changes all four, yet the labels must stay at the tower's values.
        fixture.master->current_location.set(c.location);
        fixture.master->current_level.set(c.level);
        fixture.master->next_level_need_kill_count.set(c.kills);
        fixture.master->current_tower_level.set(c.floor);
        fixture.master->need_kill_enemys_to_next_tower.set(c.floor_kills);
        fixture.bus->update_ui.emit();
        EXPECT_EQ(node<engine::Label>("%StageLabel")->get_text(), c.stage);
        EXPECT_EQ(node<engine::Label>("%RemainLabel")->get_text(), c.remain);
    }
}

TEST_F(HudTest, BarsAndLabelsShowTheHeroRecordAndNothingChangesWithoutOne) {
    ASSERT_TRUE(lone_hud());
    // The reference is valid only until the record is reset further down.
    game::CharacterData& hero = *fixture.master->player_output_data;
    // With lone_hud()'s 1000 hp and 500 magic, 250 hp is 25 percent and 100 magic 20 percent; 50
    // of 200 experience is 25 percent.
    hero.set_hp(250);
    hero.set_magic(100);
    hero.set_next_level_xp(200);
    hero.set_now_xp(50);
    fixture.master->player_name.set("青云");
    fixture.bus->update_ui.emit();
    EXPECT_DOUBLE_EQ(node<engine::ProgressBar>("%HpBar")->get_value(), 25);
    EXPECT_DOUBLE_EQ(node<engine::ProgressBar>("%MpBar")->get_value(), 20);
    EXPECT_DOUBLE_EQ(node<engine::ProgressBar>("%XpBar")->get_value(), 25);
    EXPECT_EQ(node<engine::Label>("%LevelLabel")->get_text(), "Lv.3");
    EXPECT_EQ(node<engine::Label>("%NameLabel")->get_text(), "青云");

    // Without a record the HUD leaves its labels alone. The name is changed as well, so that a
    // refresh taking place all the same would be seen.
    fixture.master->player_output_data.reset();
    fixture.master->player_name.set("别人");
    // The hero's death is a moment when the record can be missing, and its signal must find the
    // HUD prepared for that.
    fixture.bus->player_dead.emit();
    EXPECT_EQ(node<engine::Label>("%NameLabel")->get_text(), "青云");
}

}  // namespace
}  // namespace hud_test
