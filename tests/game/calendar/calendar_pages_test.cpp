// The check-in and online-reward pages as the player meets them: opened by their HUD buttons, claimed through the
// Gui, too early told by a tip, claimed days greyed with a tick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/hud/hud_fixture.h"
#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "game/calendar/check_in_book.h"
#include "game/calendar/check_in_item.h"
#include "game/calendar/online_reward_book.h"
#include "game/calendar/online_reward_item.h"

namespace {

using game::PAGE;

// Adds to the HUD fixture a record of the tips, compared as a whole list so that an unexpected
// extra tip fails as well.
class CalendarPagesTest : public hud_test::HudTest {
protected:
    CalendarPagesTest() {
        fixture.bus->new_tips.connect(listener, [this](const std::string& text) { tips.push_back(text); });
    }
    bool shown(engine::Node& from, const char* path) {
        // The layout is brought up to date before visibility is read. A path that finds no control
        // is reported as a failure of its own, so expecting something hidden cannot pass through a
        // misspelt path. Visibility is asked for in the tree, so a control under a hidden parent
        // counts as hidden.
        fixture.gui->update_layout();
        auto* control = from.get_node_as<engine::Control>(path);
        EXPECT_TRUE(control) << path;
        return control && control->is_visible_in_tree();
    }
    std::vector<std::string> tips;
};

TEST_F(CalendarPagesTest, DayOneIsClaimedAtTheFirstVisitAndDayTwoSaysItIsTooEarly) {
    ASSERT_TRUE(lone_hud());
    // No slot is read here; the signal alone starts the calendar, and without it no day could be
    // claimed.
    fixture.bus->load_save.emit();
    ASSERT_TRUE(fixture.click(*node<engine::BaseButton>("%7DaysCheckinBtn")));
    EXPECT_EQ(hud->get_current_page(), PAGE::DAYS_CHICKIN);
    // The visit is enough to put the red point out, though day one is not claimed yet.
    EXPECT_FALSE(hud->get_show_days_checkin_red_point());
    engine::Control* page = hud->get_page(PAGE::DAYS_CHICKIN);
    std::vector<game::CheckInItem*> days;
    for (int n = 1; n <= game::CheckInBook::DAYS; ++n) {
        // The nodes are numbered from 1 and the vector from 0, so CheckInItem1 is days[0], the day
        // the book calls 0.
        auto* day = dynamic_cast<game::CheckInItem*>(page->find_child("CheckInItem" + std::to_string(n)));
        ASSERT_TRUE(day) << n;
        EXPECT_EQ(day->get_node_as<engine::Label>("%TitleLabel")->get_text(), "第 " + std::to_string(n) + " 天");
        EXPECT_GT(day->get_node_as<engine::Control>("%RewardStrip")->get_child_count(), 0u) << n;
        days.push_back(day);
    }
    EXPECT_TRUE(shown(*days[0], "%Glow"));
    EXPECT_FALSE(shown(*days[1], "%Glow"));
    EXPECT_TRUE(shown(*days[1], "%WhenLabel"));
    const std::int64_t coins = fixture.master->coins();
    ASSERT_TRUE(fixture.click(*days[0]->get_node_as<engine::BaseButton>("%ClaimBtn")));
    EXPECT_GT(fixture.master->coins(), coins);
    EXPECT_FALSE(shown(*days[0], "%ClaimBtn"));
    EXPECT_TRUE(shown(*days[0], "%Tick"));
    // Taken after the first claim, so that the early click on day two can be shown to pay nothing.
    const std::int64_t paid = fixture.master->coins();
    // The popups of the day's rewards, one after the other.
    for (std::size_t i = 0; i < days[0]->get_node_as<engine::Control>("%RewardStrip")->get_child_count(); ++i) {
        // Return is pressed once per entry of the reward strip, with a few frames before each
        // press for the next popup to come up.
        fixture.frames(5);
        press_key("Return");
    }
    fixture.frames(5);
    ASSERT_TRUE(fixture.click(*days[1]->get_node_as<engine::BaseButton>("%ClaimBtn")));
    // The single entry also proves that claiming day one gave no tip.
    EXPECT_EQ(tips, std::vector<std::string>{game::CheckInBook::TOO_EARLY_TIP});
    EXPECT_EQ(fixture.master->coins(), paid);
    // A day later the second opens while the page is shown.
    fixture.clock->advance(86'400);
    // Seventy frames are a little more than a second, which gives the open page time to notice the
    // moved clock without being shown again.
    fixture.frames(70);
    EXPECT_TRUE(shown(*days[1], "%Glow"));
}

TEST_F(CalendarPagesTest, TheOnlinePageHoldsOneItemPerRowAndPaysTheFirstAfterItsMinuteOfPlay) {
    ASSERT_TRUE(lone_hud());
    fixture.bus->load_save.emit();
    ASSERT_TRUE(fixture.click(*node<engine::BaseButton>("%OnlineRewardBtn")));
    EXPECT_EQ(hud->get_current_page(), PAGE::ONLINE_REWARD);
    engine::Control* page = hud->get_page(PAGE::ONLINE_REWARD);
    const auto& book = fixture.services.get<game::OnlineRewardBook>();
    std::vector<game::OnlineRewardItem*> items;
    for (std::int64_t id : book.ids()) {
        // Items are looked up by the row's id from the table, not by their position on the page.
        auto* item = dynamic_cast<game::OnlineRewardItem*>(page->find_child("OnlineRewardItem" + std::to_string(id)));
        ASSERT_TRUE(item) << id;
        EXPECT_EQ(item->get_node_as<engine::Control>("%RewardStrip")->get_child_count(), book.reward_list(id).size());
        items.push_back(item);
    }
    ASSERT_FALSE(items.empty());
    auto* first = items.front();
    EXPECT_EQ(first->get_node_as<engine::Label>("%TitleLabel")->get_text(), "在线 1 分钟");
    ASSERT_TRUE(fixture.click(*first->get_node_as<engine::BaseButton>("%ClaimBtn")));
    EXPECT_EQ(tips, std::vector<std::string>{game::OnlineRewardBook::TOO_EARLY_TIP});
    EXPECT_FALSE(node("%OnlineRewardBtn/RedPoint")->is_visible());
    // 3600 frames of a sixtieth make the minute; the five more keep the sum of fractions from
    // ending just short of it.
    fixture.frames(60 * 60 + 5);
    EXPECT_TRUE(shown(*first, "%Glow"));
    EXPECT_TRUE(node("%OnlineRewardBtn/RedPoint")->is_visible());
    const std::int64_t coins = fixture.master->coins();
    ASSERT_TRUE(fixture.click(*first->get_node_as<engine::BaseButton>("%ClaimBtn")));
    EXPECT_EQ(fixture.master->coins(), coins + 500);
    EXPECT_TRUE(shown(*first, "%Tick"));
    EXPECT_FALSE(shown(*first, "%ClaimBtn"));
    // The point goes out again because the first row is now claimed and the next one needs a
    // longer time of play.
    EXPECT_FALSE(node("%OnlineRewardBtn/RedPoint")->is_visible());
}

}  // namespace
