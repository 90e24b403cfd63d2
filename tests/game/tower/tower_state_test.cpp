/*
 * Checks that the best tower floor rises with the floor Master records at the end of a climb, and
 * that it lives in the save data under its own key. The tests set that record directly, without
 * climbing. They then read the result both from TowerState and from the saver, so the two copies
 * must agree. Loading takes two steps in order: load_save fills the saver, then the bus signal
 * makes the state read it again.
 */
#include "game/tower/tower_state.h"

#include <gtest/gtest.h>

#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/global/tessel_saver.h"
#include "support/game_fixture.h"

namespace tower_state_test {
namespace {

class TowerStateTest : public ::testing::Test {
protected:
    game::TowerState& state() { return fixture.services.get<game::TowerState>(); }
    // What Master records when a climb ends.
    void climb_ends_at(std::int64_t floor) { fixture.master->last_tallest_tower_level.set(floor); }

    test_support::GameFixture fixture;
};

TEST_F(TowerStateTest, TheBestFloorOnlyRisesAndIsWrittenUnderItsKey) {
    struct Case {
        std::int64_t reached, best;
    };
    // Reaching 3 after 9 leaves 9, and 0 after 12 leaves 12, so a poor climb never lowers the
    // best.
    for (const Case c : {Case{9, 9}, Case{3, 9}, Case{9, 9}, Case{12, 12}, Case{0, 12}}) {
        SCOPED_TRACE(c.reached);
        climb_ends_at(c.reached);
        EXPECT_EQ(state().current_best_level(), c.best);
        EXPECT_EQ(fixture.saver->get_data("tower_current_best_level").to_int(), c.best);
    }
}

TEST_F(TowerStateTest, ALoadRestoresTheSlotsBestAndASlotWithoutOneStartsAtZero) {
    const std::string slot = fixture.saver->save_path();
    climb_ends_at(7);
    ASSERT_TRUE(fixture.saver->save(slot));
    // This 30 is never written to the slot, so the load must bring back 7.
    climb_ends_at(30);
    ASSERT_EQ(fixture.saver->load_save(slot), game::LoadResult::OK);
    fixture.bus->load_save.emit();
    EXPECT_EQ(state().current_best_level(), 7);

    const std::string other = fixture.saver->save_path2();
    // An empty slot must also clear the 7 held from the slot before it.
    ASSERT_EQ(fixture.saver->load_save(other), game::LoadResult::EMPTY);
    fixture.bus->load_save.emit();
    EXPECT_EQ(state().current_best_level(), 0);
    EXPECT_EQ(fixture.saver->get_data("tower_current_best_level").to_int(), 0);
}

}  // namespace
}  // namespace tower_state_test
