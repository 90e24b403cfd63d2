// The talent tree page: a new slot's tree grows a second after the page is made and is saved; a pressed node is
// unlocked for its points into the hero's base record; the root, no selection and refused nodes change nothing;
// points earned while a saved tree comes back are kept; growing again rebuilds the same tree.
#include "game/talent_tree/skill_tree.h"

#include <gtest/gtest.h>

#include "engine/ui/base_button.h"
#include "game/ui/hud/hud.h"
#include "tree_page_fixture.h"

namespace skill_tree_test {

using tree_page_test::TreePageFixture;

// Drives the talent page through the headless game and checks that the page's view, the hero's
// base record and the saved data agree. A test that needs a chosen tree first writes a slot with
// save_tree, makes the page, loads the slot and then lets at least a second pass, since the page
// stays unbuilt until its sixtieth frame. Nodes and buttons are then pressed through the Gui, and
// the results are read from the shared state, the hero and the saver. The page and view pointers
// are set by make_page, or by hand when the page belongs to a HUD.
struct SkillTreeTest : TreePageFixture {
    game::TalentTreeState& state = game.services.get<game::TalentTreeState>();

    // The EXPECT cannot end the calling test, so the page is returned for the caller to wrap in
    // ASSERT_TRUE.
    game::SkillTree* make_page() {
        page = game.instance<game::SkillTree>(game::SkillTree::SCENE);
        view = page ? page->graph_view() : nullptr;
        EXPECT_NE(view, nullptr);
        return page;
    }
    // True means the button took the click, not that a node was unlocked: refused nodes give true
    // as well.
    bool press_unlock() { return game.click(*node<engine::BaseButton>(*page, "%UnlockBtn")); }

    // Null until a page is made; the loop over refused cases relies on this to skip the freeing on
    // its first pass.
    game::SkillTree* page = nullptr;
    engine::GraphView* view = nullptr;
};

TEST_F(SkillTreeTest, ANewSlotGrowsAHundredNodesASecondLaterAndSavesBothKeys) {
    ASSERT_TRUE(make_page());
    // One frame short of a second at 60 frames a second: the graph still holds the root alone and
    // nothing is saved.
    game.frames(59);
    EXPECT_FALSE(page->is_built());
    EXPECT_EQ(view->graph().size(), 1u);
    EXPECT_FALSE(game.saver->has_key("skill_tree_data"));
    game.frames(1);
    ASSERT_TRUE(page->is_built());
    EXPECT_EQ(view->graph().size(), 101u);
    const engine::MapPtr saved = game.saver->get_data("skill_tree_data").as_map();
    ASSERT_NE(saved, nullptr);
    // The root is not saved as an entry, so the graph's 101 nodes give 100 entries, while the
    // state map below counts the root too and has 101.
    EXPECT_EQ(saved->size(), 100u);
    const engine::MapPtr inner = game.saver->get_data("saved_inner_data").as_map();
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->find("cost")->to_int(), 0);
    EXPECT_EQ(inner->find("state")->as_map()->size(), 101u);
    // The camera starts on the root.
    game.frames(1);
    // The root's graph position is turned into view coordinates, where the middle of the view is
    // half its size.
    const engine::Vec2 root = view->get_pan_zoom().to_view(view->get_root_position());
    EXPECT_NEAR(root.x, view->get_size().x / 2, 1);
    EXPECT_NEAR(root.y, view->get_size().y / 2, 1);
}

TEST_F(SkillTreeTest, AnUnlockedTalentSpendsItsPointsAndGoesIntoTheBaseRecordCutForAWholeNumberStat) {
    // Strength is a whole-number stat, luck a real one: both offered at 1.46.
    save_tree(game::TalentTreeState::KEYS, chain_of({301, 304}, 1.46), {}, 4);
    ASSERT_TRUE(make_page());
    load_slot();
    // Read after the load, so the later difference comes from the unlock alone.
    const double luck_before = hero->luck();
    seconds(1);
    ASSERT_TRUE(click_node(*view, 1));
    EXPECT_EQ(page->selected_index(), 1);
    EXPECT_EQ(view->get_selected(), 1);
    // The description cuts 1.46 to 1.4, though the full amount is what reaches the hero.
    EXPECT_EQ(text_of(*page, "%TalentDesc"), "[center]力量 +1.4\n消耗：1 天赋点[/center]");
    ASSERT_TRUE(press_unlock());
    // The fixture's strength of 10 plus 1.46 is 11.46, kept as 11; the talent's one point leaves 3
    // of 4.
    EXPECT_EQ(hero->strength(), 11);
    EXPECT_EQ(state.points(), 3);
    EXPECT_EQ(text_of(*page, "%TalentPointLabel"), "天赋点：3");

    // click_node refuses a node outside the view, so the view is moved to the second node before
    // the press.
    view->center_on(2);
    ASSERT_TRUE(click_node(*view, 2));
    ASSERT_TRUE(press_unlock());
    // A real stat takes the uncut 1.46. This talent costs two points, which brings 3 down to 1.
    EXPECT_DOUBLE_EQ(hero->luck(), luck_before + 1.46);
    EXPECT_EQ(state.points(), 1);
    // What the store holds is what the view shows.
    const engine::MapPtr inner = game.saver->get_data("saved_inner_data").as_map();
    EXPECT_EQ(inner->find("cost")->to_int(), 1);
    const engine::MapPtr states = inner->find("state")->as_map();
    EXPECT_TRUE(states->find(std::int64_t{1})->to_bool());
    EXPECT_TRUE(states->find(std::int64_t{2})->to_bool());
}

TEST_F(SkillTreeTest, TheRootNoSelectionAndRefusedNodesUnlockNothing) {
    struct Case {
        const char* what;
        int press;  // the node pressed first; -1 for none
        std::int64_t points;
    };
    for (const Case c : {Case{"no selection", -1, 5}, Case{"the root", 0, 5},
                         Case{"a node whose predecessor is locked", 2, 5}, Case{"too few points", 1, 0}}) {
        SCOPED_TRACE(c.what);
        // The page of the pass before is queued for freeing, and the frame that follows lets it go
        // before another page is made.
        if (page) page->queue_free();
        game.frames(1);
        // Rewriting the same slot starts the pass with both talents locked; save_tree lights the
        // root whatever the active list holds. In the last case 0 points face a talent costing 1.
        save_tree(game::TalentTreeState::KEYS, chain_of({301, 302}, 1.5), {}, c.points);
        ASSERT_TRUE(make_page());
        load_slot();
        seconds(1);
        if (c.press >= 0) {
            view->center_on(c.press);
            ASSERT_TRUE(click_node(*view, c.press));
        }
        // The hero outlives the passes, so the values to compare with are taken anew just before
        // the press.
        const std::int64_t strength = hero->strength();
        const std::int64_t wisdom = hero->wisdom();
        ASSERT_TRUE(press_unlock());
        EXPECT_EQ(state.points(), c.points);
        EXPECT_EQ(hero->strength(), strength);
        EXPECT_EQ(hero->wisdom(), wisdom);
        for (int i = 1; i <= 2; ++i) EXPECT_FALSE(view->graph().node(i)->active) << i;
    }
}

TEST_F(SkillTreeTest, PointsEarnedWhileTheSavedTreeComesBackAreKept) {
    const engine::MapPtr entries = chain_of({301, 302, 303}, 1.5);
    save_tree(game::TalentTreeState::KEYS, entries, {1}, 3);
    ASSERT_TRUE(make_page());  // made with the HUD, before the world loads the slot
    load_slot();
    game.bus->get_talent_point.emit(2);  // the offline reward's level-ups
    // Half a second is 30 frames, so the next point also arrives before the tree is built.
    seconds(0.5);
    game.bus->get_talent_point.emit(1);
    seconds(3);
    ASSERT_TRUE(page->is_built());
    // 3 saved, 2 earned right after the load and 1 during the wait make 6; a build that put the
    // saved number back would lose the earned ones.
    EXPECT_EQ(state.points(), 6);
    EXPECT_EQ(view->get_budget(), 6);
    EXPECT_EQ(text_of(*page, "%TalentPointLabel"), "天赋点：6");
    ASSERT_EQ(view->graph().size(), 4u);
    EXPECT_TRUE(view->graph().node(1)->active);
    EXPECT_FALSE(view->graph().node(2)->active);
    // Entries are keyed by the parent's index, so key 2 holds node 3.
    const engine::Vec2 saved = entries->find(std::int64_t{2})->as_map()->find("node_pos")->to_vec2();
    EXPECT_EQ(view->graph().node(3)->position.x, saved.x);
    EXPECT_EQ(view->graph().node(3)->position.y, saved.y);
}

TEST_F(SkillTreeTest, UnlockingTheTalentTreeGrowsTheSameTreeAgainOnTheHud) {
    auto* hud = game.instance<game::Hud>(game::Hud::SCENE);
    ASSERT_NE(hud, nullptr);
    // The HUD already holds its own page, so page and view are taken from it instead of from
    // make_page.
    page = dynamic_cast<game::SkillTree*>(hud->get_page(game::PAGE::SKILL_TREE));
    ASSERT_NE(page, nullptr);
    view = page->graph_view();
    hud->change_page(game::PAGE::SKILL_TREE);
    seconds(1);
    game.bus->get_talent_point.emit(1);
    ASSERT_TRUE(game.click(*node<engine::BaseButton>(*page, "%NextTalentBtn")));
    // With nothing pressed in the graph, the next button goes to node 1.
    EXPECT_EQ(page->selected_index(), 1);
    ASSERT_TRUE(press_unlock());
    // The checks after growing again need a lit node to compare, so the test stops here if the
    // single point did not unlock it.
    ASSERT_TRUE(view->graph().node(1)->active);
    // Node 100 lies at the end of the chain, where its position sums up the steps before it; a
    // different walk would most likely end elsewhere.
    const engine::Vec2 last = view->graph().node(100)->position;

    game.bus->unlock_new_function.emit("talent_tree");
    // No frame runs after the signal, so the tree must be grown again within the emit. The size
    // stays 101 because the nodes are replaced, not added to the old ones.
    EXPECT_EQ(view->graph().size(), 101u);
    EXPECT_TRUE(view->graph().node(1)->active);
    EXPECT_EQ(view->graph().node(100)->position.x, last.x);
    EXPECT_EQ(view->graph().node(100)->position.y, last.y);
}

}  // namespace skill_tree_test
