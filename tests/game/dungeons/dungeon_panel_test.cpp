/*
 * Drives the dungeon page by clicks, from a row of the list to the info panel and on to the signal
 * that starts the fight. A row and the panel share one dungeon record, and the arrows change
 * level, ticket and reward in that record, so the tests read it directly as well as the labels.
 * Tickets are negative amounts, added up per level and taken from the master's coins on entering.
 * The signal carries a separate record, which the tests collect in a list. A row has to be opened
 * before the panel's buttons mean anything.
 */
#include "game/dungeons/dungeon_panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../challenges/challenge_fixture.h"
#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "game/dungeons/dungeon_info_panel.h"
#include "game/dungeons/dungeon_item_ui.h"
#include "game/records/dungeon_data.h"

namespace dungeon_panel_test {
namespace {

using game::DungeonData;
using game::DungeonDataPtr;
using game::Reward;

// A record with round numbers, independent of the real table. base_cost is passed as a negative
// amount, and the level is set last, once the bases and the maximum are in place.
DungeonDataPtr made_dungeon(std::int64_t base_cost, std::int64_t base_reward, std::int64_t max_level) {
    auto d = std::make_shared<DungeonData>();
    d->name = "试炼之地";
    d->enemy_id = 6101;
    d->reward_type = Reward::REWARD_TYPE::COINS;
    d->base_cost = base_cost;
    d->base_reward = base_reward;
    d->max_level = max_level;
    d->set_level(1);
    return d;
}

// The page alone under the root: its rows from the real dungeon table, its info panel, no world.
class DungeonPanelTest : public challenge_test::ChallengeTest {
protected:
    // The info panel belongs to the page, so both pointers last as long as the page does. The bus
    // is listened to from the start, so entered holds whatever was sent since the last clear.
    DungeonPanelTest() {
        page = fixture.instance<game::DungeonPanel>(game::DungeonPanel::SCENE);
        panel = page->get_info_panel();
        fixture.bus->enter_dungeon.connect(*fixture.bus, [this](const DungeonDataPtr& d) { entered.push_back(d); });
    }

    // Children of another class are skipped and the list's order is kept, which lets a row's index
    // stand for its index in the table.
    std::vector<game::DungeonItemUi*> rows() const {
        std::vector<game::DungeonItemUi*> out;
        for (engine::Node* child : page->get_node("%DungeonList")->get_children())
            if (auto* row = dynamic_cast<game::DungeonItemUi*>(child)) out.push_back(row);
        return out;
    }
    // As the player does: the row's button opens it in the info panel.
    void open(game::DungeonItemUi& row) { ASSERT_TRUE(fixture.click(*row.get_node_as<engine::Control>("%OpenBtn"))); }
    // The first row is given the made record and then clicked, so a made dungeon reaches the panel
    // by the same way as one from the table.
    void open_made(const DungeonDataPtr& d) {
        rows().front()->set_dungeon(d, panel);
        open(*rows().front());
    }
    bool press(const char* button) { return fixture.click(*panel->get_node_as<engine::Control>(button)); }
    std::string text(const engine::Node& from, const char* path) const {
        return from.get_node_as<engine::Label>(path)->get_text();
    }

    game::DungeonPanel* page = nullptr;
    game::DungeonInfoPanel* panel = nullptr;
    std::vector<DungeonDataPtr> entered;
};

TEST_F(DungeonPanelTest, RowsListTheDungeonTableInOrderWithTheTicketAsOpened) {
    const auto& table = fixture.master->tables().TbDungeons.get_data_list();
    const auto shown = rows();
    // Must stop the test on a mismatch, since the loop indexes both lists with the same i.
    ASSERT_EQ(shown.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(table[i]->name);
        EXPECT_EQ(shown[i]->get_dungeon()->id, table[i]->id);
        EXPECT_EQ(text(*shown[i], "%NameLabel"), table[i]->name);
        // The row already shows the price as opened, twice the table's cost, although nothing has
        // been clicked yet.
        EXPECT_EQ(text(*shown[i], "%CostLabel"), "门票钱：" + std::to_string(table[i]->need_cost * 2));
        const auto& boss = *fixture.master->dungeon_enemys().at(table[i]->enemy_id);
        EXPECT_EQ(text(*shown[i], "%BossLabel"), "首领：" + boss.name);
    }
    EXPECT_EQ(text(*shown.front(), "%RewardLabel"), "奖励：金币");  // the table's first dungeon pays coins
    EXPECT_FALSE(panel->is_visible());
}

// Opening asks twice the base at level 1, while the arrows set level × base. With -100 the first
// press therefore goes to level 2 and stays at -200, level 3 costs -300, and coming back down to
// level 1 costs only -100. A press beyond either end changes nothing.
TEST_F(DungeonPanelTest, TheArrowsStepThePriceOnceTheBasePerLevelWithinTheRange) {
    const DungeonDataPtr d = made_dungeon(-100, 50, 3);
    struct Step {
        const char* press;  // nullptr: opening it
        std::int64_t level, cost, reward;
    };
    // The steps work on one record in sequence: each expects what the step before it left, so they
    // can't be reordered.
    const Step steps[] = {{nullptr, 1, -200, 100},           {"%NextLevelBtn", 2, -200, 100},
                          {"%NextLevelBtn", 3, -300, 150},   {"%NextLevelBtn", 3, -300, 150},
                          {"%UnNextLevelBtn", 2, -200, 100}, {"%UnNextLevelBtn", 1, -100, 50},
                          {"%UnNextLevelBtn", 1, -100, 50}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.press ? s.press : "opened");
        if (s.press) {
            ASSERT_TRUE(press(s.press));
        } else {
            open_made(d);
        }
        EXPECT_EQ(d->current_level, s.level);
        EXPECT_EQ(text(*panel, "%LevelLabel"), "Lv. " + std::to_string(s.level));
        EXPECT_EQ(text(*panel, "%CostLabel"), "门票钱：" + std::to_string(s.cost));
        EXPECT_EQ(text(*panel, "%RewardLabel"), "奖励： " + std::to_string(s.reward) + " 金币");
    }
}

TEST_F(DungeonPanelTest, ADungeonOfOneLevelOpensAtTwiceItsBaseAndTheArrowsChangeNothing) {
    const DungeonDataPtr d = made_dungeon(-70, 30, 1);
    open_made(d);
    for (const char* arrow : {"%NextLevelBtn", "%UnNextLevelBtn"}) {
        SCOPED_TRACE(arrow);
        EXPECT_TRUE(panel->get_node_as<engine::BaseButton>(arrow)->is_disabled());
        // The result of the click is left unchecked because the button is disabled; what counts is
        // that the record keeps its opening price, -70 × 2 and 30 × 2.
        press(arrow);
        EXPECT_EQ(d->current_level, 1);
        EXPECT_EQ(d->need_cost, -140);
        EXPECT_EQ(d->reward_value, 60);
    }
}

TEST_F(DungeonPanelTest, GoingToAnotherDungeonSetsTheOneShownBeforeBackToLevelOne) {
    const auto shown = rows();
    ASSERT_GE(shown.size(), 2u);
    const DungeonDataPtr first = shown[0]->get_dungeon();
    open(*shown[0]);
    while (first->current_level < first->max_level) ASSERT_TRUE(press("%NextLevelBtn"));
    // Showing the same record again must not count as going to another one, or the chosen level
    // would be lost.
    panel->show_dungeon(first);  // the one already shown: nothing changes
    EXPECT_EQ(first->current_level, first->max_level);

    // The panel covers the list: the player closes it to open another.
    ASSERT_TRUE(press("%CloseBtn"));
    open(*shown[1]);
    EXPECT_EQ(panel->get_current_dungeon(), shown[1]->get_dungeon());
    // first is the record the row still holds, so this checks the list's own data. Its price is
    // back at the opening one, twice the base, not once.
    EXPECT_EQ(first->current_level, 1);
    EXPECT_EQ(first->need_cost, first->base_cost * 2);
    EXPECT_EQ(text(*panel, "%NameLabel"), shown[1]->get_dungeon()->name);
}

TEST_F(DungeonPanelTest, TooFewCoinsPayNothingAndKeepThePageOpenExactlyTheTicketEnters) {
    struct Case {
        std::int64_t coins;
        bool enters;
        std::int64_t left;
    };
    // The two sides of the limit: the ticket at level 4 is 4 × 150 = 600, so 599 coins are one
    // short and 600 leave exactly 0.
    for (const Case c : {Case{599, false, 599}, Case{600, true, 0}}) {
        SCOPED_TRACE(c.coins);
        // Both cases share one recorder and one list, so what the first left behind is cleared
        // before the second is counted.
        recorder.popups.clear();
        entered.clear();
        fixture.master->coins.set(c.coins);
        const DungeonDataPtr d = made_dungeon(-150, 10, 5);
        open_made(d);
        ASSERT_TRUE(press("%NextLevelBtn"));
        ASSERT_TRUE(press("%NextLevelBtn"));
        ASSERT_TRUE(press("%NextLevelBtn"));
        ASSERT_TRUE(press("%NextLevelBtn"));    // level 5: a ticket of 750
        // Going past the wanted level and back shows that the price paid is that of the level last
        // shown, 600, not the highest one reached, 750.
        ASSERT_TRUE(press("%UnNextLevelBtn"));  // level 4: 600
        ASSERT_TRUE(press("%EnterBtn"));
        EXPECT_EQ(fixture.master->coins(), c.left);
        if (c.enters) {
            EXPECT_TRUE(recorder.popups.empty());
            ASSERT_EQ(entered.size(), 1u);
            // The fight has its own record at the chosen level: the list may change its own meanwhile.
            EXPECT_NE(entered[0], d);
            EXPECT_EQ(entered[0]->current_level, 4);
            // The reward follows the level as the ticket does: 4 × 10.
            EXPECT_EQ(entered[0]->reward_value, 40);
        } else {
            EXPECT_TRUE(entered.empty());
            ASSERT_EQ(recorder.popups.size(), 1u);
            EXPECT_EQ(recorder.popups[0].title, "金币不足");
            EXPECT_EQ(recorder.popups[0].desc, "买不起门票啦");
            // A refusal must leave the player where they were: same panel, same dungeon, so that a
            // lower level can still be chosen.
            EXPECT_TRUE(panel->is_visible());
            EXPECT_EQ(panel->get_current_dungeon(), d);
        }
        // The next case uses the same page and master, so the panel is closed and the location put
        // back to the world first.
        panel->close_panel();
        fixture.master->current_location.set(game::Const::LOCATIONS::WORLD);
    }
}

TEST_F(DungeonPanelTest, TheSameDungeonOpensAgainAtLevelOneAfterTheCloseButton) {
    open(*rows().front());
    ASSERT_TRUE(press("%NextLevelBtn"));
    ASSERT_TRUE(press("%CloseBtn"));
    EXPECT_FALSE(panel->is_visible());
    // Closing also lets go of the record, so the next opening starts afresh even for the same
    // dungeon.
    EXPECT_EQ(panel->get_current_dungeon(), nullptr);
    open(*rows().front());
    // Checked in the row's record and on the label, since the level raised before closing must
    // linger in neither.
    EXPECT_EQ(rows().front()->get_dungeon()->current_level, 1);
    EXPECT_EQ(text(*panel, "%LevelLabel"), "Lv. 1");
    EXPECT_TRUE(panel->is_visible());
}

}  // namespace
}  // namespace dungeon_panel_test
