// The gacha page through the player's presses: a pull's cards turning one after another, the pull buttons idle
// while a pull is shown, Continue, the pool tabs, the odds and the history panels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "gacha_fixture.h"
#include "game/gacha/gacha.h"
#include "game/gacha/gacha_card.h"
#include "game/gacha/gacha_draw.h"
#include "game/gacha/gacha_history.h"
#include "game/gacha/gacha_odds.h"

namespace {

// Deriving from GachaFixture puts master(), state(), pulls and tips straight at hand, on the known
// pools and with the default seed.
class GachaPageTest : public ::testing::Test, protected gacha_test::GachaFixture {
protected:
    // The base class has loaded the known pools before this body runs, so the page is built with
    // 1003 and 1004 already among the tables.
    GachaPageTest() {
        page = fixture.instance<game::Gacha>(game::Gacha::SCENE);
        fixture.frames(1);
    }
    // False when the path yields no control, so a press wrapped in ASSERT_TRUE also checks that
    // the button exists.
    bool press(const char* path) {
        auto* control = page->get_node_as<engine::Control>(path);
        return control && fixture.click(*control);
    }
    // Asks for visibility through the whole tree, so a control under a hidden parent counts as not
    // shown. A path that yields no control gives false too.
    bool shown(const char* path) {
        auto* control = page->get_node_as<engine::Control>(path);
        return control && control->is_visible_in_tree();
    }
    std::size_t turned() {
        std::size_t n = 0;
        for (auto* card : page->cards()) n += card->is_turned();
        return n;
    }

    game::Gacha* page = nullptr;
};

TEST_F(GachaPageTest, TheCardsTurnOneAfterAnotherAndADoubleTapNeverPullsTwice) {
    // 25 stones leave 15 after the ten-pull, enough for another ten. The calls refused below are
    // therefore refused because a pull is shown, not for want of stones.
    master().gacha_money.set(25);
    ASSERT_TRUE(press("%PullTenBtn"));
    // Drawn and granted before any card shows.
    EXPECT_EQ(master().gacha_money(), 15);
    EXPECT_EQ(state().newest_first().size(), 10u);
    ASSERT_EQ(page->cards().size(), 10u);
    EXPECT_TRUE(page->is_pulling());
    EXPECT_TRUE(shown("%PullAnimation"));
    EXPECT_EQ(turned(), 0u);

    // The buttons under the animation, and the call itself, do nothing while the pull is shown.
    page->start_gacha(10);
    page->start_gacha(1);
    EXPECT_EQ(master().gacha_money(), 15);
    EXPECT_EQ(pulls, 10);

    // Turns the seconds into frames at 60 a second. The cast drops any fraction, and the two extra
    // frames make up for it.
    fixture.frames(static_cast<int>(game::Gacha::RESULT_SECONDS * 60) + 2);
    EXPECT_TRUE(shown("%ResultView"));
    fixture.frames(40);  // the first card's turn and scroll
    // Between one and nine cards turned is what shows them going one by one: all at once would
    // give ten.
    EXPECT_GE(turned(), 1u);
    EXPECT_LT(turned(), 10u);
    EXPECT_FALSE(shown("%ContinueBtn"));

    // Skip turns all the remaining cards at once; no frames are asked for between the press and
    // the count.
    ASSERT_TRUE(press("%SkipBtn"));
    EXPECT_EQ(turned(), 10u);
    fixture.frames(120);
    ASSERT_TRUE(shown("%ContinueBtn"));
    ASSERT_TRUE(press("%ContinueBtn"));
    // One frame after Continue the page must be idle with its cards gone.
    fixture.frames(1);
    EXPECT_FALSE(page->is_pulling());
    EXPECT_TRUE(page->cards().empty());
    // The column's heading stays.
    EXPECT_NE(page->get_node("%ResultColumn")->get_node("Header"), nullptr);
    EXPECT_FALSE(shown("%ResultView"));

    // Idle again: the next pull goes.
    ASSERT_TRUE(press("%PullOneBtn"));
    EXPECT_EQ(master().gacha_money(), 14);
}

TEST_F(GachaPageTest, EveryCardTurnsByItselfWithoutASkip) {
    master().gacha_money.set(3);
    ASSERT_TRUE(press("%PullTenBtn"));  // too few: the tip, nothing drawn
    // Comparing the whole list also rules out a second tip.
    EXPECT_EQ(tips, std::vector<std::string>{game::GachaState::NO_STONES});
    EXPECT_FALSE(page->is_pulling());
    ASSERT_TRUE(press("%PullOneBtn"));
    ASSERT_EQ(page->cards().size(), 1u);
    // One card needs the result wait and up to 60 frames to turn; Continue gets 60 more to appear.
    fixture.frames(static_cast<int>(game::Gacha::RESULT_SECONDS * 60) + 60);
    EXPECT_EQ(turned(), 1u);
    fixture.frames(60);
    EXPECT_TRUE(shown("%ContinueBtn"));
}

TEST_F(GachaPageTest, APoolTabDrawsFromThatPoolAlone) {
    EXPECT_EQ(page->get_pool_id(), game::START_POOL_ID);
    // The starting pool holds the base pool's prizes too.
    EXPECT_EQ(page->get_gacha_pool()->rewards().size(), 3u);
    ASSERT_TRUE(press("%PoolTabs/PoolBtn1004"));
    EXPECT_EQ(page->get_pool_id(), 1004);
    EXPECT_EQ(page->get_node_as<engine::Button>("%PoolTabs/PoolBtn1004")->get_variant(),
              engine::ButtonVariant::PRIMARY);
    // Pool 1004 holds companion 8001 alone, so one stone gives a known draw whatever the seed.
    master().gacha_money.set(1);
    ASSERT_TRUE(press("%PullOneBtn"));
    ASSERT_EQ(state().newest_first().size(), 1u);
    EXPECT_EQ(state().newest_first()[0]->pool, 1004);
    EXPECT_EQ(state().newest_first()[0]->value, 8001);
}

TEST_F(GachaPageTest, TheOddsListEveryOfferedPoolAndTheHistoryTheNewestDrawFirst) {
    ASSERT_TRUE(press("%OddsBtn"));
    auto* odds = page->get_node_as<game::GachaOdds>("%GachaOdds");
    ASSERT_TRUE(odds->is_visible());
    for (const std::int64_t id : game::offered_pool_ids(master()))
        EXPECT_NE(odds->get_node("%OddsList")->get_node("Pool" + std::to_string(id)), nullptr) << id;
    odds->close_panel();

    master().gacha_money.set(2);
    ASSERT_TRUE(press("%PoolTabs/PoolBtn1004"));
    page->start_gacha(1);
    // Long enough for a single card to finish. Continue must then be pressed, or the next
    // start_gacha would be ignored.
    fixture.frames(400);
    ASSERT_TRUE(press("%ContinueBtn"));
    ASSERT_TRUE(press("%PoolTabs/PoolBtn1003"));
    page->start_gacha(1);
    fixture.frames(400);
    ASSERT_TRUE(press("%ContinueBtn"));

    ASSERT_TRUE(press("%HistoryBtn"));
    auto* history = page->get_node_as<game::GachaHistory>("%GachaHistory");
    ASSERT_TRUE(history->is_visible());
    std::vector<std::string> pools;
    // Rows queued for deletion are still children until they are freed, so they are left out of
    // the list.
    for (engine::Node* row : history->get_node("%HistoryRows")->get_children())
        if (!row->is_queued_for_deletion()) pools.push_back(row->get_node_as<engine::Label>("%PoolLabel")->get_text());
    // 1003 was pulled last, so its name comes before that of 1004.
    EXPECT_EQ(pools, (std::vector<std::string>{"金书", "剑士"}));
    EXPECT_FALSE(history->get_node_as<engine::Control>("%HistoryEmptyLabel")->is_visible());
}

}  // namespace
