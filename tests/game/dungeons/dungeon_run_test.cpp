// A dungeon fought in the whole world: entered from the page, won or lost, left for the ordinary field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../challenges/challenge_fixture.h"
#include "engine/input/input_event.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "game/challenges/challenge_banner.h"
#include "game/dungeons/dungeon_info_panel.h"
#include "game/dungeons/dungeon_item_ui.h"
#include "game/dungeons/dungeon_panel.h"
#include "game/dungeons/victory.h"
#include "game/global/tessel_saver.h"
#include "game/records/dungeon_data.h"
#include "game/ui/widgets/modal_queue.h"

namespace dungeon_run_test {
namespace {

using game::PAGE;
using L = game::Const::LOCATIONS;

// The table's second dungeon, 沙海王陵: a ticket of 1600 coins and 8 gacha-stone shards at level 1, a prize no
// kill on the field also gives.
constexpr std::size_t SHARD_DUNGEON = 1;
// Compared with the coins after entering: from a purse of 5000 one ticket leaves 3400, and a
// second one would leave 1800.
constexpr std::int64_t TICKET = 1600;
constexpr std::int64_t SHARDS = 8;

// The counters here record the bus's enter and exit signals, so a test can tell one fight from two
// even where the hero's location would look the same.
class DungeonRunTest : public challenge_test::ChallengeTest {
protected:
    // The world is started before the purse is filled and the handlers are connected. 5000 coins
    // cover three tickets, so a ticket charged twice shows up as a wrong balance and is not hidden
    // by a lack of money.
    DungeonRunTest() {
        start_world();
        fixture.master->coins.set(5000);
        fixture.bus->enter_dungeon.connect(*fixture.bus, [this](const game::DungeonDataPtr&) { ++entered; });
        fixture.bus->exit_dungeon.connect(*fixture.bus, [this] { ++left; });
    }

    // Yields null when the HUD's page is not a DungeonPanel; choose() dereferences the result
    // without a check of its own.
    game::DungeonPanel* page() const { return dynamic_cast<game::DungeonPanel*>(hud->get_page(PAGE::DUNGEON)); }
    // The page opened and the shard dungeon shown in its info panel.
    void choose() {
        hud->change_page(PAGE::DUNGEON);
        // The row is picked by its position in the list, so this relies on the list showing the
        // dungeons in the table's order.
        auto* row = dynamic_cast<game::DungeonItemUi*>(page()->get_node("%DungeonList")->get_child(SHARD_DUNGEON));
        // A fatal assertion in a void helper returns from that helper only. The calling test
        // carries on, so its own expectations fail after this one.
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(fixture.click(*row->get_node_as<engine::Control>("%OpenBtn")));
    }
    void enter() {
        choose();
        ASSERT_TRUE(press(PAGE::DUNGEON, "%EnterBtn"));
        // Lets the fight set itself up before the caller looks for the boss, the strip or the
        // location.
        fixture.frames(2);
    }
    // Two quick taps on a control, as fingers do: the second lands wherever the first left the screen.
    void tap_twice(engine::Control& control) {
        // The layout is brought up to date first, because the size and the screen position read
        // below come from it.
        fixture.gui->update_layout();
        const engine::Vec2 size = control.get_size();
        // The centre is worked out once, before the first tap. Both taps therefore hit the same
        // screen point, even if the first one closes the page and something else now lies there.
        const engine::Vec2 at = fixture.gui->screen_transform_of(control).xform({size.x / 2, size.y / 2});
        for (int tap = 0; tap < 2; ++tap) fixture.press_at(at);
    }
    // An empty result stands for a hidden strip. Visibility is asked through the whole tree, so a
    // strip under a hidden parent counts as hidden too.
    std::string strip_text() const {
        auto* banner = hud->get_node_as<game::ChallengeBanner>("%ChallengeBanner");
        auto* strip = banner->get_node_as<engine::Control>("%Strip");
        return strip->is_visible_in_tree() ? banner->get_node_as<engine::Label>("%PlaceLabel")->get_text() : "";
    }

    int entered = 0;
    int left = 0;
};

TEST_F(DungeonRunTest, AWonFightPaysItsPrizeOnceInItsOwnPopupAndLeavesForTheField) {
    enter();
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(fixture.master->coins(), 5000 - TICKET);
    EXPECT_EQ(hud->get_current_page(), PAGE::HOME);
    EXPECT_EQ(fixture.master->current_location(), L::DUNGEON);
    EXPECT_EQ(strip_text(), "副本 · 沙海王陵  Lv. 1");
    auto found = bosses();
    ASSERT_EQ(found.size(), 1u);
    game::Enemy* boss = found.front();
    // The boss looks bigger than the enemies of its prefab.
    EXPECT_GT(boss->get_node_as<engine::Node2D>("Display")->get_scale().y, 1.2 * 1.3);

    boss->die();
    // Prize, exit and popup are checked only after these frames, not directly after the boss's
    // death.
    fixture.frames(2);
    EXPECT_EQ(fixture.master->gacha_money_part(), SHARDS);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(fixture.master->current_location(), L::WORLD);
    EXPECT_EQ(strip_text(), "");
    EXPECT_TRUE(bosses().empty());
    auto* victory = hud->get_modals()->find<game::Victory>();
    ASSERT_NE(victory, nullptr);
    EXPECT_EQ(victory->get_title(), "挑战成功");
    EXPECT_EQ(victory->get_desc(), "击败 沙海法老，获得奖励：8 神恩石碎片");
    EXPECT_EQ(victory->get_node_as<engine::Label>("%DungeonLabel")->get_text(), "沙海王陵  Lv. 1");
    // The prize has its one popup: the Victory, not the plain reward notice as well.
    EXPECT_EQ(popups_titled("获得奖励！"), 0);
    EXPECT_EQ(plays(game::Const::SOUNDS.get("Victory")), 1);
    EXPECT_EQ(plays(game::DungeonPanel::DEFEAT_SOUND), 0);

    // A long wait after the victory: a prize paid again or a second exit signal that came late
    // would change the values checked below.
    fixture.frames(120);
    EXPECT_EQ(fixture.master->gacha_money_part(), SHARDS);
    EXPECT_EQ(left, 1);
}

TEST_F(DungeonRunTest, ALostFightPaysNothingAndTheTicketStaysSpent) {
    enter();
    ASSERT_EQ(bosses().size(), 1u);
    // Read after the ticket was paid, so equality at the end means neither a refund nor a further
    // charge.
    const std::int64_t coins = fixture.master->coins();
    // Popups from entering are dropped here, so that the single one expected below is the
    // defeat's.
    recorder.popups.clear();
    hero()->die();
    // Location, exit signal and popup are checked with no frame in between, so a defeat must
    // settle them within die() itself. Only the boss's removal and the strip are given frames,
    // further down.
    EXPECT_EQ(fixture.master->current_location(), L::WORLD);
    EXPECT_EQ(left, 1);
    ASSERT_EQ(recorder.popups.size(), 1u);
    EXPECT_EQ(recorder.popups[0].title, "挑战失败");
    EXPECT_EQ(recorder.popups[0].desc, "挑战失败！什么也没得到。");
    EXPECT_EQ(plays(game::DungeonPanel::DEFEAT_SOUND), 1);
    EXPECT_EQ(fixture.master->coins(), coins);
    fixture.frames(2);
    EXPECT_TRUE(bosses().empty());
    EXPECT_EQ(fixture.master->gacha_money_part(), 0);
    EXPECT_EQ(hud->get_modals()->find<game::Victory>(), nullptr);
    EXPECT_EQ(strip_text(), "");
}

TEST_F(DungeonRunTest, ADoubleTapPaysOneTicketAndStartsOneFight) {
    choose();
    // Both taps come before a frame is run, so the guard against a second entry cannot depend on a
    // later frame. A second entry would give two signals and 1800 coins instead of one and 3400.
    tap_twice(*on_page(PAGE::DUNGEON, "%EnterBtn"));
    fixture.frames(2);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(fixture.master->coins(), 5000 - TICKET);
    EXPECT_EQ(bosses().size(), 1u);
}

TEST_F(DungeonRunTest, DuringAFightTheEnterButtonOnlyTells) {
    // The location alone is set and no fight is started, which is why the entry count stays 0 and
    // the purse stays at 5000 through both rounds. TOWER shows that a fight elsewhere blocks the
    // dungeon too.
    for (const L busy : {L::DUNGEON, L::TOWER}) {
        SCOPED_TRACE(static_cast<int>(busy));
        fixture.master->current_location.set(busy);
        // Cleared in each round, since the tips are compared with a list of exactly one entry.
        recorder.tips.clear();
        choose();
        ASSERT_TRUE(press(PAGE::DUNGEON, "%EnterBtn"));
        EXPECT_EQ(recorder.tips, std::vector<std::string>{game::DungeonInfoPanel::BUSY_TIP});
        EXPECT_EQ(entered, 0);
        EXPECT_EQ(fixture.master->coins(), 5000);
        EXPECT_EQ(hud->get_current_page(), PAGE::DUNGEON);
    }
}

TEST_F(DungeonRunTest, QuittingInsideKeepsTheTicketSpentAndNoPlaceInTheSlot) {
    // The slot is chosen before entering, so that the save made on closing has a place to go and
    // can be read back from the same path.
    fixture.master->current_save_slot.set(fixture.saver->save_path());
    enter();
    EXPECT_EQ(fixture.master->coins(), 5000 - TICKET);
    ASSERT_TRUE(fixture.master->on_close_request());
    const std::string slot = fixture.saver->save_path();
    // The slot is compared with the live purse, which the check above fixed at 3400: the ticket's
    // price is in the save although the fight never ended.
    EXPECT_EQ(fixture.saver->get_data_but_load("coins", slot).to_int(), fixture.master->coins());
    EXPECT_EQ(fixture.saver->get_data_but_load("gacha_money_part", slot).to_int(), 0);
    // Where the hero fights is not saved: the next start is on the ordinary field.
    EXPECT_TRUE(fixture.saver->get_data_but_load("current_location", slot).is_nil());
}

}  // namespace
}  // namespace dungeon_run_test
