// The tower climbed in the whole world: started from its page, floors cleared by kills, ended by the hero's
// death or by closing the game, paid by the floor reached, the best floor kept.
#include "game/tower/tower.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../challenges/challenge_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/global/tessel_saver.h"
#include "game/tower/tower_state.h"

namespace tower_test {
namespace {

using game::PAGE;
using L = game::Const::LOCATIONS;

// The result of find is used unchecked, so the key must be in the map. moneys() below fills the
// four keys the tests ask for.
std::int64_t money(const game::Master& master, const char* key) { return master.moneys()->find(key)->to_int(); }

// Builds a new map on each call with the same amount under the four keys, so one row's changes
// cannot reach the next row's balances.
engine::MapPtr moneys(std::int64_t each) {
    auto m = engine::make_map();
    for (const char* key : {"white", "blue", "purple", "yellow"}) m->set(std::string(key), each);
    return m;
}

class TowerTest : public challenge_test::ChallengeTest {
protected:
    // Stopping the check timer keeps its timeouts out of the tests, which raise kills and floor
    // changes themselves.
    TowerTest() {
        start_world();
        home->get_check_timer()->stop();
        // Counts the climbs really begun, which lets a test tell a refused start from an accepted
        // one.
        fixture.bus->start_climb_tower.connect(*fixture.bus, [this] { ++starts; });
    }

    // The page is opened before its button is pressed. A failed ASSERT here leaves only this
    // helper, so the calling test still runs on.
    void start_from_the_page() {
        hud->change_page(PAGE::TOWER);
        ASSERT_TRUE(press(PAGE::TOWER, "%StartBtn"));
    }
    std::string page_text(const char* path) const { return on_page<engine::Label>(PAGE::TOWER, path)->get_text(); }
    std::string hud_text(const char* path) const { return hud->get_node_as<engine::Label>(path)->get_text(); }
    void kills(int n) {
        for (int i = 0; i < n; ++i) fixture.bus->enemy_die.emit(1.0);
    }
    game::TowerState& state() const { return fixture.services.get<game::TowerState>(); }

    int starts = 0;
};

TEST_F(TowerTest, TheStartButtonBeginsAClimbFromTheFieldAndOnlyTellsDuringOne) {
    start_from_the_page();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(hud->get_current_page(), PAGE::HOME);
    EXPECT_EQ(fixture.master->current_location(), L::TOWER);
    EXPECT_EQ(hud_text("%StageLabel"), "第 0 层");

    hud->change_page(PAGE::TOWER);
    auto* start = on_page<engine::Button>(PAGE::TOWER, "%StartBtn");
    EXPECT_TRUE(start->is_disabled());
    EXPECT_EQ(start->get_text(), "挑战进行中");
    EXPECT_EQ(page_text("%StateLabel"), "爬塔中：第 0 层");
    // The disabled button cannot be pressed, so start() is called directly to reach its own guard.
    // The count stays at 1, the busy tip appears, and the page does not change.
    dynamic_cast<game::Tower*>(hud->get_page(PAGE::TOWER))->start();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(recorder.tips, std::vector<std::string>{game::Tower::BUSY_TIP});
    EXPECT_EQ(hud->get_current_page(), PAGE::TOWER);
}

TEST_F(TowerTest, FloorsRiseByTheQuotaFromFloorZeroThenFromFloorOneInLaterClimbs) {
    struct Case {
        int kills;  // since the climb began
        std::int64_t floor;
    };
    // Floor f is cleared by 10 × f kills in all since the climb began.
    const std::vector<Case> first{{0, 0}, {1, 1}, {9, 1}, {10, 2}, {19, 2}, {20, 3}};
    // A later climb shows floor 1 before any kill and stays there up to 9 kills, whereas the first
    // climb needs one kill to leave floor 0. From 10 kills on, both tables agree.
    const std::vector<Case> later{{0, 1}, {9, 1}, {10, 2}, {19, 2}, {20, 3}};
    for (const auto* climb : {&first, &later}) {
        start_from_the_page();
        int done = 0;
        for (const Case& c : *climb) {
            SCOPED_TRACE(c.kills);
            // The table holds running totals, so only the difference is emitted: going from 9 to
            // 10 sends one more kill. The totals must therefore not fall within a climb.
            kills(c.kills - done);
            done = c.kills;
            EXPECT_EQ(fixture.master->current_tower_level(), c.floor);
            EXPECT_EQ(hud_text("%StageLabel"), "第 " + std::to_string(c.floor) + " 层");
        }
        // The climb has to end before the next pass can start one, and its reward popup has to be
        // closed first too.
        fixture.bus->exit_tower.emit();
        close_modals();
    }
}

TEST_F(TowerTest, ThePayOutByFloorAndStageNeverLowersABalance) {
    struct Case {
        std::int64_t floor, stage, coins, white, blue, purple, yellow;
        const char* label;
    };
    // The coin rows work out at 5 a floor for floor 10 (50), 10 for floor 20 (200), 25 for floor
    // 59 (1475) and 30 for floor 60 (1800), while floors 11 and 19 pay nothing. The other
    // currencies also depend on the stage: floor 20 gives 30 white at stage 30 but 50 at stage 50,
    // and floor 60 gives 500 of each at stage 50 but 0 at stage 30, with the zero lines still
    // listed.
    const Case cases[] = {
        {10, 30, 50, 0, 0, 0, 0, "金币：50"},
        {11, 30, 0, 0, 0, 0, 0, ""},
        {19, 50, 0, 0, 0, 0, 0, ""},
        {20, 30, 200, 30, 0, 0, 0, "金币：200奉献之灰：30"},
        {20, 50, 200, 50, 0, 0, 0, "金币：200奉献之灰：50"},
        {59, 50, 1475, 50, 50, 50, 50, "金币：1475奉献之灰：50天堂之灰：50赦罪之血：50天使之泪：50"},
        {60, 50, 1800, 500, 500, 500, 500, "金币：1800奉献之灰：500天堂之灰：500赦罪之血：500天使之泪：500"},
        {60, 30, 1800, 0, 0, 0, 0, "金币：1800奉献之灰：0天堂之灰：0赦罪之血：0天使之泪：0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.floor) + " / " + std::to_string(c.stage));
        // Each row starts from the same non-zero balances, so a payout that replaced or reduced
        // them would show. For floor 20 at stage 30, coins must end at 1200 and white at 130.
        fixture.master->coins.set(1000);
        fixture.master->moneys.set(moneys(100));
        start_from_the_page();
        // Set only once the climb is running, because a climb begins on its own floor, 0 or 1, and
        // not on the row's floor.
        fixture.master->current_tower_level.set(c.floor);
        fixture.master->current_level.set(c.stage);
        // Drops the popups of earlier steps, so that the size of 1 checked below belongs to this
        // payout.
        recorder.popups.clear();
        fixture.bus->exit_tower.emit();  // what the hero's death raises in the tower
        EXPECT_EQ(fixture.master->coins(), 1000 + c.coins);
        EXPECT_EQ(money(*fixture.master, "white"), 100 + c.white);
        EXPECT_EQ(money(*fixture.master, "blue"), 100 + c.blue);
        EXPECT_EQ(money(*fixture.master, "purple"), 100 + c.purple);
        EXPECT_EQ(money(*fixture.master, "yellow"), 100 + c.yellow);
        ASSERT_EQ(recorder.popups.size(), 1u);
        EXPECT_EQ(recorder.popups[0].title, "获得奖励");
        EXPECT_EQ(recorder.popups[0].desc, "爬到了 " + std::to_string(c.floor) + " 层，获得奖励：\n" + c.label);
        close_modals();
    }
}

TEST_F(TowerTest, TheHerosDeathEndsTheClimbAndTheBestFloorIsKeptAndSaved) {
    start_from_the_page();
    for (int i = 0; i < 3; ++i) fixture.bus->go_to_next_tower_level.emit();
    // Read just before the death, so the difference is the payout alone: floor 3 at 5 coins gives
    // 15.
    const std::int64_t coins = fixture.master->coins();
    hero()->die();
    EXPECT_EQ(fixture.master->current_location(), L::WORLD);
    EXPECT_EQ(fixture.master->coins(), coins + 15);
    EXPECT_EQ(state().current_best_level(), 3);
    EXPECT_EQ(fixture.saver->get_data(game::TowerState::BEST_LEVEL_KEY).to_int(), 3);
    EXPECT_EQ(page_text("%BestLabel"), "当前最佳成绩：3 层");
    // Back in the world, the label shows a stage again and no longer a floor.
    EXPECT_TRUE(hud_text("%StageLabel").ends_with(" 关"));

    // A shorter climb leaves the best as it was.
    close_modals();
    start_from_the_page();
    fixture.bus->go_to_next_tower_level.emit();
    fixture.bus->exit_tower.emit();
    // This climb starts on floor 1, being a later one, so a single step up records 2, which is
    // below the best of 3.
    EXPECT_EQ(fixture.master->last_tallest_tower_level(), 2);
    EXPECT_EQ(state().current_best_level(), 3);
    EXPECT_EQ(page_text("%BestLabel"), "当前最佳成绩：3 层");
}

TEST_F(TowerTest, ClosingTheGameMidClimbPaysTheFloorReachedOnce) {
    // Closing saves to the current slot, so the slot is chosen first; the checks below read that
    // same path.
    fixture.master->current_save_slot.set(fixture.saver->save_path());
    start_from_the_page();
    for (int i = 0; i < 4; ++i) fixture.bus->go_to_next_tower_level.emit();
    const std::int64_t coins = fixture.master->coins();
    ASSERT_TRUE(fixture.master->on_close_request());
    // Four steps from floor 0 reach floor 4, which pays 4 × 5 = 20.
    EXPECT_EQ(fixture.master->coins(), coins + 20);
    EXPECT_EQ(fixture.master->current_location(), L::WORLD);
    const std::string slot = fixture.saver->save_path();
    // Looking in the slot as well as in memory shows that the payout and the best floor were in
    // place before the save was written.
    EXPECT_EQ(fixture.saver->get_data_but_load("coins", slot).to_int(), coins + 20);
    EXPECT_EQ(fixture.saver->get_data_but_load(game::TowerState::BEST_LEVEL_KEY, slot).to_int(), 4);

    // The save asked again (a retry after a failed write) pays nothing more.
    ASSERT_TRUE(fixture.master->on_close_request());
    EXPECT_EQ(fixture.master->coins(), coins + 20);
    // Counted over both close requests: the first one moved the hero back to the world, so the
    // second finds no climb to pay for.
    EXPECT_EQ(popups_titled("获得奖励"), 1);
}

}  // namespace
}  // namespace tower_test
