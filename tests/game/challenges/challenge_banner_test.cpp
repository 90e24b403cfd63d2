/*
 * Checks the banner that tells the player where a challenge takes place. The tests send the bus
 * signals for entering, climbing and leaving, then read the labels and the visibility of two
 * parts. The strip stays for as long as the challenge lasts, while the title is raised by an event
 * and hides after its own time. Timing is checked by running frames to just before and just after
 * that end.
 */
#include "game/challenges/challenge_banner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/label.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/records/dungeon_data.h"
#include "support/game_fixture.h"

namespace challenge_banner_test {
namespace {

using game::ChallengeBanner;

class ChallengeBannerTest : public ::testing::Test {
protected:
    ChallengeBannerTest() { banner = fixture.instance<ChallengeBanner>(ChallengeBanner::SCENE); }

    bool strip_shown() const { return banner->get_node_as<engine::Control>("%Strip")->is_visible(); }
    bool title_shown() const { return banner->get_node_as<engine::Control>("%Title")->is_visible(); }
    std::string text(const char* path) const { return banner->get_node_as<engine::Label>(path)->get_text(); }
    // Physics steps of 1/60 s.
    void seconds(double s) { fixture.frames(static_cast<int>(s * 60 + 0.5)); }

    test_support::GameFixture fixture;
    ChallengeBanner* banner = nullptr;
};

TEST_F(ChallengeBannerTest, TheStripNamesTheDungeonOrTheFloorAndNothingOnTheField) {
    EXPECT_FALSE(strip_shown());
    auto dungeon = fixture.master->get_dungeon_by_id(fixture.master->dungeons().begin()->first);
    // The level is set before the signal, as the strip's text includes it.
    dungeon->set_level(3);
    fixture.bus->enter_dungeon.emit(dungeon);
    EXPECT_TRUE(strip_shown());
    EXPECT_EQ(text("%PlaceLabel"), "副本 · " + dungeon->name + "  Lv. 3");
    fixture.bus->exit_dungeon.emit();
    EXPECT_FALSE(strip_shown());

    fixture.bus->start_climb_tower.emit();
    // A climb starts at floor 0, and each step to the next level adds one.
    EXPECT_EQ(text("%PlaceLabel"), "爬塔 · 第 0 层");
    fixture.bus->go_to_next_tower_level.emit();
    EXPECT_EQ(text("%PlaceLabel"), "爬塔 · 第 1 层");
    fixture.bus->exit_tower.emit();
    EXPECT_FALSE(strip_shown());
}

TEST_F(ChallengeBannerTest, EachNewFloorRaisesAShortTitleThatGoesByItself) {
    fixture.bus->start_climb_tower.emit();
    EXPECT_TRUE(title_shown());
    EXPECT_EQ(text("%TitleLabel"), "爬塔开始");
    seconds(ChallengeBanner::TITLE_SECONDS + 0.1);
    EXPECT_FALSE(title_shown());

    // The climb begun above goes on, so the steps lead to floors 1 and 2, and each title must get
    // its full time afresh.
    for (const int floor : {1, 2}) {
        SCOPED_TRACE(floor);
        fixture.bus->go_to_next_tower_level.emit();
        EXPECT_TRUE(title_shown());
        EXPECT_EQ(text("%TitleLabel"), "第 " + std::to_string(floor) + " 层");
        seconds(ChallengeBanner::FLOOR_TITLE_SECONDS - 0.1);
        EXPECT_TRUE(title_shown());
        seconds(0.2);
        EXPECT_FALSE(title_shown());
    }
}

TEST_F(ChallengeBannerTest, ANewTitleTakesThePlaceOfOneStillShowing) {
    fixture.bus->start_climb_tower.emit();
    // Leaves the first title 0.4 s to run, so the 0.5 s below pass its end by 0.1 s. A timer left
    // over from it would hide the new title there.
    seconds(ChallengeBanner::TITLE_SECONDS - 0.4);
    fixture.bus->go_to_next_tower_level.emit();
    // Past the first title's own end the new one still shows, for its own time.
    seconds(0.5);
    EXPECT_TRUE(title_shown());
    EXPECT_EQ(text("%TitleLabel"), "第 1 层");
    // Half a second of the floor title is already used, so this runs to 0.1 s past its end.
    seconds(ChallengeBanner::FLOOR_TITLE_SECONDS - 0.5 + 0.1);
    EXPECT_FALSE(title_shown());
}

}  // namespace
}  // namespace challenge_banner_test
