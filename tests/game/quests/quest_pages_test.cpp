// The quests as the player meets them on the HUD: the chain quest's card under the field and the daily-quest page
// behind its button, pressed through the Gui.
#include <gtest/gtest.h>

#include <string>

#include "../ui/hud/hud_fixture.h"
#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "game/quests/every_day_quest_item.h"
#include "game/quests/quest_book.h"
#include "game/quests/quest_panel.h"

namespace {

using game::PAGE;
using game::QuestBook;
using game::QuestResource;

class QuestPagesTest : public hud_test::HudTest {
protected:
    // The kills go over the bus as in the game, and the layout is then brought up to date so that
    // the checks and clicks that follow meet the current state of the controls.
    void kill(int n) {
        for (int i = 0; i < n; ++i) fixture.bus->enemy_die.emit(1.0);
        fixture.gui->update_layout();
    }
    // A wrong path is recorded as a failure and gives an empty text, so the test runs on instead
    // of using a null label.
    std::string text(engine::Node& from, const char* path) {
        auto* label = from.get_node_as<engine::Label>(path);
        EXPECT_TRUE(label) << path;
        return label ? label->get_text() : std::string();
    }
    // Counts a control as shown only if its parents are visible too. A missing control also fails
    // the test, so an EXPECT_FALSE on a mistyped path does not pass unnoticed.
    bool shown(engine::Node& from, const char* path) {
        auto* control = from.get_node_as<engine::Control>(path);
        EXPECT_TRUE(control) << path;
        return control && control->is_visible_in_tree();
    }
    QuestBook& book() { return fixture.services.get<QuestBook>(); }
};

TEST_F(QuestPagesTest, TheCardShowsTheChainQuestAndItsButtonPaysAndMovesTheChainOn) {
    ASSERT_TRUE(lone_hud());
    fixture.bus->load_save.emit();
    auto* card = node<game::QuestPanel>("%QuestPanel");
    ASSERT_TRUE(card);
    EXPECT_EQ(text(*card, "%TitleLabel"), "击败 10 只怪物");
    EXPECT_EQ(text(*card, "%ProgressLabel"), "0 / 10");
    EXPECT_EQ(text(*card, "%RewardLabel"), "300 金币");
    auto* button = card->get_node_as<engine::BaseButton>("%CompleteBtn");
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->is_disabled());
    EXPECT_FALSE(shown(*card, "%Glow"));
    kill(3);
    EXPECT_EQ(text(*card, "%ProgressLabel"), "3 / 10");
    // The bar runs in percent: 3 of 10 is 30.0.
    EXPECT_DOUBLE_EQ(card->get_node_as<engine::ProgressBar>("%ProgressBar")->get_value(), 30.0);
    kill(7);
    // Ten kills in all reach the target, and the button, the glow and the red point change with
    // it, without another load.
    EXPECT_FALSE(button->is_disabled());
    EXPECT_TRUE(shown(*card, "%Glow"));
    EXPECT_TRUE(shown(*card, "%RedPoint"));
    const std::int64_t coins = fixture.master->coins();
    ASSERT_TRUE(fixture.click(*button));
    EXPECT_EQ(fixture.master->coins(), coins + 300);
    // The card moves to the next quest within the same click: another title, its own target of 2
    // and a count from zero, so the glow is gone again.
    EXPECT_EQ(text(*card, "%TitleLabel"), "提升 2 个等级");
    EXPECT_EQ(text(*card, "%ProgressLabel"), "0 / 2");
    EXPECT_FALSE(shown(*card, "%Glow"));
}

TEST_F(QuestPagesTest, AtTheEndOfTheChainTheCardSaysSoAndHasNoButton) {
    ASSERT_TRUE(lone_hud());
    auto last = fixture.master->get_quest_by_id(5042);
    ASSERT_TRUE(last);
    // Marking the last quest done before it is stored makes a slot whose chain is finished,
    // without playing through the quests before it.
    last->done = true;
    fixture.saver->set_data(QuestBook::CURRENT_QUEST_KEY, last);
    fixture.bus->load_save.emit();
    auto* card = node<game::QuestPanel>("%QuestPanel");
    ASSERT_TRUE(card);
    fixture.gui->update_layout();
    EXPECT_EQ(text(*card, "%TitleLabel"), game::QuestPanel::CHAIN_DONE_TITLE);
    EXPECT_FALSE(shown(*card, "%CompleteBtn"));
    EXPECT_TRUE(shown(*card, "%Tick"));
}

TEST_F(QuestPagesTest, TheDailyPageShowsEachQuestAndTakesItsRewardOnce) {
    ASSERT_TRUE(lone_hud());
    auto quest = std::make_shared<QuestResource>();
    // The type is left at its default, which counts defeated enemies, as the kills below rely on.
    quest->id = 1;
    quest->name = "今日击败 2 只怪物";
    quest->need_value = 2;
    quest->reward = std::make_shared<game::Reward>(game::Reward::REWARD_TYPE::COINS, 900);
    // Only the first daily id gets a quest; the other two have none in the slot and draw their own
    // when the page is shown.
    fixture.saver->set_data(QuestBook::daily_key("1"), quest);
    fixture.bus->load_save.emit();
    // Switched on by hand, so that the check after the click shows that opening the page clears
    // it.
    hud->set_show_every_day_quest_red_point(true);
    ASSERT_TRUE(fixture.click(*node<engine::BaseButton>("%EveryDayQuestBtn")));
    fixture.frames(1);  // the items without a quest draw theirs once shown
    EXPECT_EQ(hud->get_current_page(), PAGE::EVERY_DAY_QUEST);
    EXPECT_FALSE(hud->get_show_every_day_quest_red_point());
    EXPECT_FALSE(shown(*hud, "%EveryDayQuestBtn/RedPoint"));
    auto* page = hud->get_page(PAGE::EVERY_DAY_QUEST);
    auto* item = dynamic_cast<game::EveryDayQuestItem*>(page->find_child("EveryDayQuestItem1"));
    ASSERT_TRUE(item);
    EXPECT_EQ(text(*item, "%TitleLabel"), "今日击败 2 只怪物");
    kill(1);
    EXPECT_EQ(text(*item, "%ProgressLabel"), "1 / 2");
    auto* check = item->get_node_as<engine::BaseButton>("%CheckBtn");
    EXPECT_TRUE(check->is_disabled());
    kill(1);
    // Completable while the page is open: the dot comes back.
    EXPECT_TRUE(hud->get_show_every_day_quest_red_point());
    EXPECT_TRUE(shown(*item, "%Glow"));
    const std::int64_t coins = fixture.master->coins();
    // The reward is paid once, and the button then gives way to the tick, so the page leaves
    // nothing to press a second time.
    ASSERT_TRUE(fixture.click(*check));
    EXPECT_EQ(fixture.master->coins(), coins + 900);
    fixture.gui->update_layout();
    EXPECT_FALSE(shown(*item, "%CheckBtn"));
    EXPECT_TRUE(shown(*item, "%Tick"));
    EXPECT_EQ(text(*item, "%ProgressLabel"), game::EveryDayQuestItem::DONE_TEXT);
    // The other items show quests of their own.
    for (const char* other : {"EveryDayQuestItem2", "EveryDayQuestItem3"}) {
        auto* o = dynamic_cast<game::EveryDayQuestItem*>(page->find_child(other));
        ASSERT_TRUE(o) << other;
        EXPECT_FALSE(text(*o, "%TitleLabel").empty()) << other;
    }
}

TEST_F(QuestPagesTest, AnItemLoadedFromTheSlotShowsTheRewardOfTheLoadedQuest) {
    ASSERT_TRUE(lone_hud());
    fixture.bus->load_save.emit();  // a drawn quest first
    // Stored under the same daily id as the quest shown so far, so the next load replaces a quest
    // the item already knows.
    auto quest = std::make_shared<QuestResource>();
    quest->id = 2;
    quest->name = "今日回收 3 件装备";
    quest->need_value = 3;
    quest->reward = std::make_shared<game::Reward>(game::Reward::REWARD_TYPE::COINS, 12345);
    fixture.saver->set_data(QuestBook::daily_key("1"), quest);
    fixture.bus->load_save.emit();
    // The page is not opened in this test: the item has to follow the loaded quest while it stays
    // closed.
    fixture.frames(1);
    auto* item =
        dynamic_cast<game::EveryDayQuestItem*>(hud->get_page(PAGE::EVERY_DAY_QUEST)->find_child("EveryDayQuestItem1"));
    ASSERT_TRUE(item);
    auto* strip = item->get_node_as<engine::Control>("%RewardStrip");
    // Exactly one entry: the strip must drop the reward of the earlier quest before it shows the
    // new one, or there would be two.
    ASSERT_EQ(strip->get_child_count(), 1u);
    // Amounts from ten thousand up are shortened: 12345 is 1.2345 times 10000 and shows as 1.2万.
    EXPECT_EQ(text(*strip->get_child(0), "%AmountLabel"), "1.2万");
}

}  // namespace
