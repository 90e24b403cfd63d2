// The ascension page on the HUD: its lock, a price drawn at each showing with the lines of the trade, too few coins,
// and confirming: everything granted, paid and saved before the scene changes, which waits for the slot's save and
// the white-out; and the flag survives the page's creation for the load that applies the reset.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>

#include "ascension_fixture.h"
#include "game/ascension/ascension_rules.h"
#include "game/rewards/reward.h"
#include "game/talent_tree/tree_state.h"

namespace fly_test {

using ascension_test::AscensionFixture;

// Keeps the text of tips sent on the bus in the order they came, so a test can tell a refusal told
// by a tip from a question asked in a popup. The listener is a member here, so it is destroyed
// before the base fixture and the bus it is connected to.
struct FlyTest : AscensionFixture {
    std::vector<std::string> tips;
    engine::Object listener;

    FlyTest() {
        game.bus->new_tips.connect(listener, [this](const std::string& tip) { tips.push_back(tip); });
    }

    // The page shown with the hero at `level`, until the drawn price is not zero.
    game::Fly* show_priced_page(std::int64_t level) {
        // The level goes in before the page is shown, because the price is drawn at the showing
        // and depends on the level. At level 20 it is 80 coins times 10 times the drawn factor, so
        // 800 to 4000 once zero is ruled out.
        game.master->player_data->set_level(level);
        game::Fly* page = fly_page();
        // One of the six factors is zero and makes the ascension free, which would leave the tests
        // nothing to fall short of or to pay. Going to HOME and back makes a new showing and so a
        // new draw. On success the loop returns with the page still open, ready for its button to
        // be clicked.
        for (int i = 0; i < 50 && page; ++i) {
            hud()->change_page(game::PAGE::FLY);
            game.frames(1);
            if (page->get_need_coins() > 0) return page;
            hud()->change_page(game::PAGE::HOME);
        }
        // Reached after fifty free draws, or at once when there is no page.
        ADD_FAILURE() << "no price above zero";
        return page;
    }
};

// Starts a world for each state of the "fly" entry: absent, false and true. An absent entry is a
// case of its own, as the page then stays as its layout made it, which must be the locked look.
TEST_F(FlyTest, TheLockFollowsTheFlyEntryAndTheFlyRewardOpensIt) {
    struct Case {
        const char* what;
        std::optional<bool> fly;
        bool open;
    };
    for (const Case& c : {Case{"no entry keeps the layout's look", std::nullopt, false}, Case{"locked", false, false},
                          Case{"unlocked", true, true}}) {
        SCOPED_TRACE(c.what);
        auto functions = engine::make_map();
        if (c.fly) functions->set(std::string("fly"), *c.fly);
        // Set before the world starts, so that the page already finds the entry when it is made.
        game.master->unlocked_functions.set(functions);
        ASSERT_TRUE(start_world());
        hud()->change_page(game::PAGE::FLY);
        game.frames(1);
        EXPECT_EQ(shown(*fly_page(), "%ContentPanel"), c.open);
        EXPECT_EQ(shown(*fly_page(), "%LockLabel"), !c.open);
    }
    game::Reward(game::Reward::REWARD_TYPE::FLY, 1).get_reward(false);
    EXPECT_TRUE(shown(*fly_page(), "%ContentPanel"));
    EXPECT_FALSE(shown(*fly_page(), "%LockLabel"));
}

// Level 8 counts as one, so the price is 80 times a factor from 0 to 5. Sixty showings are enough
// for all six prices to turn up in the set, and a price outside them would fail the comparison
// too.
TEST_F(FlyTest, EachShowingDrawsAPriceAndTellsTheTrade) {
    ASSERT_TRUE(start_world());
    game::Reward(game::Reward::REWARD_TYPE::FLY, 1).get_reward(false);
    game.master->player_data->set_level(8);
    game.master->player_data->set_strength(100);
    game.master->player_data->set_agility(100);
    game.master->player_data->set_wisdom(99);
    game::Fly* page = fly_page();
    std::set<std::int64_t> prices;
    for (int i = 0; i < 60; ++i) {
        hud()->change_page(game::PAGE::FLY);
        prices.insert(page->get_need_coins());
        const std::string content = text_of(*page, "%ContentLabel");
        EXPECT_NE(content.find(std::to_string(page->get_need_coins()) + " 金币"), std::string::npos);
        // Leaving the page makes the next pass a new showing with a draw of its own.
        hud()->change_page(game::PAGE::HOME);
    }
    EXPECT_EQ(prices, (std::set<std::int64_t>{0, 80, 160, 240, 320, 400}));
    // Fixed arguments make the whole text predictable: 2 ascensions so far, 320 coins to pay and 5
    // points to gain.
    const std::string content = game::Fly::content_text(2, 320, 5);
    std::size_t at = 0;
    for (const char* line : {"（已飞升：2 次）", "你已经洞察了世间的无常。", "想要飞升吗？", "你会失去：", "一切。",
                             "你会保留：", "天赋树、飞升天赋树、技能配置与伙伴。", "你需要：", "320 金币", "你会获得：",
                             "击败怪物获得经验 +0.1 倍。", "玩家最大等级 +10.", "5 点飞天赋点。"}) {
        // Each search starts where the last line was found, so a line that stands too early counts
        // as missing. After a miss the position stays, and the remaining lines are still judged.
        const std::size_t found = content.find(line, at);
        EXPECT_NE(found, std::string::npos) << line << " missing or out of order";
        if (found != std::string::npos) at = found;
    }
}

TEST_F(FlyTest, TooFewCoinsGiveTheTipAndNoQuestion) {
    ASSERT_TRUE(start_world());
    game::Reward(game::Reward::REWARD_TYPE::FLY, 1).get_reward(false);
    game::Fly* page = show_priced_page(20);
    // One coin short is the tightest refusal: a price of 800 leaves 799 coins. With a free draw
    // this would be a negative balance, hence the priced page.
    game.master->coins.set(page->get_need_coins() - 1);
    ASSERT_TRUE(click(*page, "%FlyBtn"));
    game.frames(1);
    EXPECT_EQ(tips, std::vector<std::string>{"金币不足"});
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(game.master->fly_count(), 0);
}

TEST_F(FlyTest, ConfirmingGrantsPaysCountsAndSavesBeforeTheSceneChangesBehindTheWhiteOut) {
    ASSERT_TRUE(start_world());
    game::Reward(game::Reward::REWARD_TYPE::FLY, 1).get_reward(false);
    game.master->coins.set(100000);
    game::Fly* page = show_priced_page(20);
    const std::int64_t price = page->get_need_coins();
    // Price and points are read before confirming, so the checks compare against what the page
    // offered and not against a state the ascension has already changed.
    const std::int64_t points = game::fly_points(*game.master->player_data);
    auto& flyed_tree = game.services.get<game::FlyedTreeState>();
    // Two points without a tree show the difference between the two counters: the master's holds
    // just the new points, while the tree state adds them to what it had.
    flyed_tree.keep(engine::Variant(), 2);  // left over from an earlier ascension

    ASSERT_TRUE(click(*page, "%FlyBtn"));
    game.frames(1);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->get_title(), "飞升");
    EXPECT_EQ(popup()->get_desc(), "确认飞升吗？");
    // Cancelling must cost nothing and leave the page usable, since the same button is clicked
    // again below for the same price.
    ASSERT_TRUE(answer("CancelBtn"));
    game.frames(1);
    EXPECT_EQ(game.master->fly_count(), 0);
    EXPECT_EQ(game.master->coins(), 100000);

    ASSERT_TRUE(click(*page, "%FlyBtn"));
    game.frames(1);
    // The test runs no frames between this answer and the checks below, so granting, paying,
    // counting and saving must all be done by the time the answer returns.
    ASSERT_TRUE(answer("YesBtn"));
    EXPECT_EQ(game.master->flyed_skill_point(), points);
    EXPECT_EQ(flyed_tree.points(), 2 + points);
    EXPECT_EQ(game.master->coins(), 100000 - price);
    EXPECT_EQ(game.master->fly_count(), 1);
    EXPECT_TRUE(game.master->flyed_just_now());
    EXPECT_EQ(hud()->get_current_page(), game::PAGE::HOME);
    // The slot itself holds the ascension before anything else happens.
    EXPECT_TRUE(in_slot("flyed_just_now").to_bool());
    EXPECT_EQ(in_slot("fly_count").to_int(), 1);
    EXPECT_EQ(in_slot("coins").to_int(), 100000 - price);
    // The tree's points are saved under "cost" and include the two that were left over.
    EXPECT_EQ(in_slot("flyed_tree_saved_inner_data").as_map()->find("cost")->to_int(), 2 + points);

    // The world must still stand 0.1 s before the white-out ends, and the tree screen must be
    // there 0.1 s after it.
    seconds(game::WHITE_OUT_SECONDS - 0.1);
    EXPECT_NE(world(), nullptr);
    seconds(0.2);
    ASSERT_NE(tree_screen(), nullptr);
}

TEST_F(FlyTest, WithoutTheSlotsSaveTheSceneDoesNotChange) {
    ASSERT_TRUE(start_world());
    game::Reward(game::Reward::REWARD_TYPE::FLY, 1).get_reward(false);
    game.master->coins.set(100000);
    game::Fly* page = show_priced_page(20);
    // A slot file that no longer reads: the flag's save is refused, so no acknowledgement comes.
    std::ofstream(game.saver->slot_file("slot1"), std::ios::binary | std::ios::trunc) << "not a database";
    // The slot is spoiled only after the world has started and the price is drawn, so the save
    // that fails is the one made by confirming.
    ASSERT_TRUE(click(*page, "%FlyBtn"));
    game.frames(1);
    ASSERT_TRUE(answer("YesBtn"));
    // Time alone must not bring the change: without the acknowledgement of the save the world
    // stays, however far the frames run on here.
    seconds(5);
    EXPECT_NE(world(), nullptr);
    EXPECT_EQ(tree_screen(), nullptr);
}

// Writes the slot as an ascension leaves it and then loads it. Were the flag cleared when the page
// is made, the load would take level 9 and 777 coins for an ordinary game and keep them.
TEST_F(FlyTest, TheFlagOutlivesThePagesCreationForTheLoadThatAppliesTheReset) {
    game.saver->set_data("flyed_just_now", true);
    game.saver->set_data("fly_count", std::int64_t{1});
    game.saver->set_data("current_level", std::int64_t{9});
    game.saver->set_data("coins", std::int64_t{777});
    ASSERT_TRUE(game.saver->save("slot1"));
    ASSERT_TRUE(start_world(true));
    ASSERT_NE(fly_page(), nullptr);  // made with the HUD, before the load
    EXPECT_EQ(game.master->current_level(), 1);
    EXPECT_EQ(game.master->coins(), 0);
    // The count is not part of the reset, unlike the level and the coins.
    EXPECT_EQ(game.master->fly_count(), 1);
    // Once applied, the flag is cleared in memory and in the slot, or the next load would reset
    // the game again.
    EXPECT_FALSE(game.master->flyed_just_now());
    EXPECT_FALSE(in_slot("flyed_just_now").to_bool(true));
}

}  // namespace fly_test
