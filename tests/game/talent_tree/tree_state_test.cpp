// The trees' saved state: points earned are written at once and add to what a load restored, both keys come back on
// every load (an ascension's too), and a slot holding points no play gives is damaged.
#include "game/talent_tree/tree_state.h"

#include <gtest/gtest.h>

#include <string>

#include "support/game_fixture.h"

namespace tree_state_test {

// Checks how the talent and ascension trees keep their points and node states in the saver. The
// game's services, saver and bus are shared by both state objects: signals on the bus add points,
// and a load brings back what the slot holds. A load takes two steps in order, the saver's
// load_save and then the bus signal of the same name. The save_slot helper writes the slot those
// loads read.
struct TreeStateTest : ::testing::Test {
    test_support::GameFixture game;
    game::TalentTreeState& talent = game.services.get<game::TalentTreeState>();
    game::FlyedTreeState& flyed = game.services.get<game::FlyedTreeState>();

    engine::Variant stored(std::string_view key) const { return game.saver->get_data(std::string(key)); }

    // A slot holding a tree of one entry, one node active and `cost` points under each tree's keys.
    void save_slot(std::int64_t cost, bool flyed_just_now = false) {
        // Both trees get the same contents, so one set of checks serves for either after a load.
        for (const game::TreeKeys& keys : {game::TalentTreeState::KEYS, game::FlyedTreeState::KEYS}) {
            auto entry = engine::make_map();
            entry->set(std::string("last_parent_id"), std::int64_t{0});
            entry->set(std::string("id"), std::int64_t{1});
            entry->set(std::string("node_pos"), engine::Vec2{809, 953});
            entry->set(std::string("data"), engine::RecordPtr(std::make_shared<engine::GraphNodeData>()));
            auto tree = engine::make_map();
            // The key is the parent's index: key 0 holds node 1, which hangs on the root.
            tree->set(std::int64_t{0}, entry);
            auto states = engine::make_map();
            // The state map is keyed by the node's own index, so it has one more item than the
            // tree, the root's.
            states->set(std::int64_t{0}, true);
            states->set(std::int64_t{1}, true);
            auto inner = engine::make_map();
            inner->set(std::string("state"), states);
            inner->set(std::string("cost"), cost);
            game.saver->set_data(std::string(keys.tree), tree);
            game.saver->set_data(std::string(keys.inner), inner);
        }
        game.saver->set_data("flyed_just_now", flyed_just_now);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(game.saver->save("slot1"));
    }
};

TEST_F(TreeStateTest, EarnedPointsAreWrittenAtOnceAndKeepTheNodeStates) {
    talent.keep(engine::make_map(), 2);
    // Nothing is saved or loaded between this signal and the checks, so 2 + 3 = 5 must already be
    // in the saver's data.
    game.bus->get_talent_point.emit(3);
    EXPECT_EQ(talent.points(), 5);
    const engine::MapPtr inner = stored("saved_inner_data").as_map();
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->find("cost")->to_int(), 5);
    // Writing the points must not drop the state map stored beside them, even when it is empty.
    EXPECT_NE(inner->find("state")->as_map(), nullptr);
    // The ascension tree earns nothing by levels.
    EXPECT_EQ(flyed.points(), 0);
}

TEST_F(TreeStateTest, EveryLoadRestoresBothTreesAndPointsEarnedAfterItAddUp) {
    for (const bool ascension : {false, true}) {
        SCOPED_TRACE(ascension ? "an ascension's load" : "a regular load");
        save_slot(4, ascension);
        // Both trees are emptied before the load, so the 4 points can come only from the slot.
        // Without this, the ascension tree would still hold 4 from the first pass, and a second
        // load that restored nothing would go unnoticed.
        talent.keep(engine::Variant(), 0);
        flyed.keep(engine::Variant(), 0);
        ASSERT_EQ(game.saver->load_save("slot1"), game::LoadResult::OK);
        game.bus->load_save.emit();
        // The casts give both pointers the base type, since the braced list needs a single element
        // type.
        for (const game::TreeState* state :
             {static_cast<game::TreeState*>(&talent), static_cast<game::TreeState*>(&flyed)}) {
            EXPECT_TRUE(state->has_tree());
            EXPECT_EQ(state->points(), 4);
            EXPECT_TRUE(state->node_states().as_map()->find(std::int64_t{1})->to_bool());
        }
        game.bus->get_talent_point.emit(2);
        // 4 restored and 2 earned make 6; a state that missed the load would stand at 2.
        EXPECT_EQ(talent.points(), 6);
    }
}

TEST_F(TreeStateTest, ASlotHoldingPointsNoPlayGivesIsDamaged) {
    struct Case {
        engine::Variant cost;
        game::LoadResult result;
    };
    // Zero is the lowest number accepted and one above MAX_POINTS is refused. The text "5" is
    // damaged too, as it is not converted to a number.
    for (const Case& c :
         {Case{std::int64_t{0}, game::LoadResult::OK}, Case{std::int64_t{-1}, game::LoadResult::DAMAGED},
          Case{std::string("5"), game::LoadResult::DAMAGED},
          Case{game::TreeState::MAX_POINTS + 1, game::LoadResult::DAMAGED}}) {
        // A fresh game for each case keeps the saved data of one from reaching the next.
        test_support::GameFixture other;
        auto inner = engine::make_map();
        // Only the points are stored, with no state map and no tree, so the result turns on them
        // alone; the zero case shows that such a slot still loads.
        inner->set(std::string("cost"), c.cost);
        other.saver->set_data("saved_inner_data", inner);
        // Saving accepts bad points as well; it is the load that refuses them.
        ASSERT_TRUE(other.saver->save("slot2"));
        EXPECT_EQ(other.saver->load_save("slot2"), c.result) << c.cost.describe();
    }
}

}  // namespace tree_state_test
