// The ascension tree screen and the whole loop: unlocking there changes nothing of the current hero and is saved at
// once; leaving reloads the world with the reset, the bonuses added once to the new base record, one more
// ascension's cap and experience; a second ascension adds nothing of the first; quitting on the tree screen keeps
// the flag and the bonuses for the next start; the points not spent wait for the next ascension.
#include <gtest/gtest.h>

#include "ascension_fixture.h"
#include "engine/save/variant_json.h"
#include "game/ascension/ascension_rules.h"
#include "game/characters/enemy.h"
#include "game/global/sound_manager.h"
#include "game/rewards/reward.h"
#include "game/talent_tree/talent_node.h"
#include "game/talent_tree/tree_state.h"

namespace ascension_loop_test {

using ascension_test::AscensionFixture;

struct AscensionLoopTest : AscensionFixture {
    engine::Object listener;
    int flyed = 0;

    AscensionLoopTest() {
        game.bus->flyed.connect(listener, [this] { ++flyed; });
    }

    // From the battle world through the confirmed ascension to the tree screen, grown.
    game::FlyedSkillTree* ascend() {
        game::Reward(game::Reward::REWARD_TYPE::FLY, 1).get_reward(false);
        game.master->coins.set(100000);
        hud()->change_page(game::PAGE::FLY);
        game.frames(1);
        EXPECT_TRUE(click(*fly_page(), "%FlyBtn"));
        game.frames(1);
        EXPECT_TRUE(answer("YesBtn"));
        seconds(game::WHITE_OUT_SECONDS + 0.2);
        game::FlyedSkillTree* screen = tree_screen();
        EXPECT_NE(screen, nullptr);
        seconds(1.1);
        EXPECT_TRUE(screen && screen->is_built());
        return screen;
    }

    // The next node bought on the tree screen; what it gives.
    game::TalentGain buy_next(game::FlyedSkillTree& screen) {
        EXPECT_TRUE(click(screen, "%NextTalentBtn"));
        const engine::GraphNode* node = screen.graph_view()->graph().node(screen.selected_index());
        EXPECT_TRUE(node && node->data);
        const auto gain = node && node->data ? game::talent_gain(*node->data) : std::nullopt;
        EXPECT_TRUE(click(screen, "%UnlockBtn"));
        EXPECT_TRUE(node && node->active);
        return gain.value_or(game::TalentGain{});
    }

    // The exit popup's Yes, then the world back after the white-out and out of the white again.
    game::World* leave(game::FlyedSkillTree& screen) {
        EXPECT_TRUE(click(screen, "%TitleBar/CancelBtn"));
        EXPECT_TRUE(shown(screen, "%ExitPopup"));
        EXPECT_TRUE(click(screen, "%YesBtn"));
        seconds(2 * game::WHITE_OUT_SECONDS + 0.2);
        return world();
    }

    // The stat as a number of the record.
    static double stat(const game::CharacterData& record, const std::string& property) {
        return record.get(property).to_real();
    }
};

TEST_F(AscensionLoopTest, UnlockingOnTheTreeScreenChangesNoStatOfTheHeroAndIsSavedAtOnce) {
    ASSERT_TRUE(start_world());
    game::FlyedSkillTree* screen = ascend();
    ASSERT_NE(screen, nullptr);
    const game::CharacterDataPtr hero = game.master->player_data;
    ASSERT_NE(hero, nullptr);
    engine::RecordTypes types;
    game::register_game_record_types(types);
    const std::string before = engine::to_json_text(engine::RecordPtr(hero), types, nullptr);
    const std::int64_t points = game.services.get<game::FlyedTreeState>().points();
    EXPECT_EQ(text_of(*screen, "%TalentPointLabel"), "天赋点：" + std::to_string(points));

    const game::TalentGain gain = buy_next(*screen);
    EXPECT_EQ(engine::to_json_text(engine::RecordPtr(hero), types, nullptr), before);
    const engine::ListPtr pending = in_slot("flyed_obtain_buffs").as_list();
    ASSERT_NE(pending, nullptr);
    ASSERT_EQ(pending->items.size(), 1u);
    EXPECT_EQ(pending->items[0].as_list()->items[0].to_text(), gain.property);
    EXPECT_DOUBLE_EQ(pending->items[0].as_list()->items[1].to_real(), gain.value);
    EXPECT_TRUE(
        in_slot("flyed_tree_saved_inner_data").as_map()->find("state")->as_map()->find(std::int64_t{1})->to_bool());
    EXPECT_LT(in_slot("flyed_tree_saved_inner_data").as_map()->find("cost")->to_int(), points);
    EXPECT_TRUE(in_slot("flyed_just_now").to_bool());
    // Its own music plays here.
    const auto& sound = game.services.get<game::SoundManager>();
    EXPECT_EQ(sound.audio().music().wanted(), sound.file_for(game::FlyedSkillTree::MUSIC));
}

TEST_F(AscensionLoopTest, TheExitPopupsCancelStaysAndYesReturnsToTheResetWorld) {
    ASSERT_TRUE(start_world());
    game::FlyedSkillTree* screen = ascend();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(shown(*screen, "%ExitPopup"));
    ASSERT_TRUE(click(*screen, "%TitleBar/CancelBtn"));
    EXPECT_TRUE(shown(*screen, "%ExitPopup"));
    ASSERT_TRUE(click(*screen, "%CancelBtn"));
    EXPECT_FALSE(shown(*screen, "%ExitPopup"));
    EXPECT_EQ(flyed, 0);

    ASSERT_TRUE(click(*screen, "%TitleBar/CancelBtn"));
    ASSERT_TRUE(click(*screen, "%YesBtn"));
    EXPECT_EQ(flyed, 1);
    EXPECT_TRUE(game.master->flyed_just_now());
    EXPECT_TRUE(game.master->should_load());
    seconds(game::WHITE_OUT_SECONDS - 0.1);
    EXPECT_EQ(tree_screen(), screen);
    seconds(0.2);
    ASSERT_NE(world(), nullptr);
    EXPECT_EQ(game.master->current_level(), 1);
    EXPECT_FALSE(game.master->flyed_just_now());
}

TEST_F(AscensionLoopTest, TheNewHeroHoldsEachBonusOnceWithTheHigherCapAndExperience) {
    ASSERT_TRUE(start_world());
    // Enough points for two talents: 6 + 3.
    for (const char* property : {"strength", "agility", "wisdom"})
        game.master->player_data->set(property, std::int64_t{200});
    game::FlyedSkillTree* screen = ascend();
    ASSERT_NE(screen, nullptr);
    const game::TalentGain first = buy_next(*screen);
    const game::TalentGain second = buy_next(*screen);
    ASSERT_NE(leave(*screen), nullptr);

    const game::CharacterDataPtr origin = game.master->get_origin_player_data();
    const game::CharacterDataPtr hero = game.master->player_data;
    ASSERT_NE(hero, nullptr);
    game::CharacterData expected = *origin;
    expected.set_level(1);
    game::add_to_stat(expected, first.property, first.value);
    game::add_to_stat(expected, second.property, second.value);
    for (const std::string& property : {first.property, second.property})
        EXPECT_DOUBLE_EQ(stat(*hero, property), stat(expected, property)) << property;
    EXPECT_EQ(hero->level(), 1);
    EXPECT_EQ(game.master->fly_count(), 1);
    EXPECT_TRUE(game.master->flyed_obtain_buffs()->items.empty());
    EXPECT_TRUE(in_slot("flyed_obtain_buffs").as_list()->items.empty());
    EXPECT_FALSE(in_slot("flyed_just_now").to_bool(true));
    // The new run is what the slot holds, so a game closed now comes back to it.
    const auto saved_hero = in_slot("player_compute_data").as<game::CharacterData>();
    ASSERT_NE(saved_hero, nullptr);
    EXPECT_EQ(saved_hero->level(), 1);
    EXPECT_DOUBLE_EQ(stat(*saved_hero, first.property), stat(*hero, first.property));

    // One ascension: the cap is 80 and a kill gives a tenth more.
    EXPECT_DOUBLE_EQ(game::Enemy::xp_for(5, game.master->fly_count()), game::Enemy::xp_for(5, 0) * 1.1);
    hero->set_level(78);
    hero->update_next_xp();
    game.master->give_player_xp(1e12, false);
    EXPECT_EQ(hero->level(), 80);
}

TEST_F(AscensionLoopTest, ASecondAscensionInTheSameRunAddsNothingOfTheFirst) {
    ASSERT_TRUE(start_world());
    game::FlyedSkillTree* screen = ascend();
    ASSERT_NE(screen, nullptr);
    const game::TalentGain gain = buy_next(*screen);
    ASSERT_NE(leave(*screen), nullptr);
    const double after_first = stat(*game.master->player_data, gain.property);

    screen = ascend();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(leave(*screen), nullptr);
    const game::CharacterDataPtr origin = game.master->get_origin_player_data();
    EXPECT_DOUBLE_EQ(stat(*game.master->player_data, gain.property), stat(*origin, gain.property));
    EXPECT_NE(after_first, stat(*origin, gain.property));
    EXPECT_EQ(game.master->fly_count(), 2);
}

TEST_F(AscensionLoopTest, QuittingOnTheTreeScreenKeepsTheFlagAndTheBonusesForTheNextStart) {
    ASSERT_TRUE(start_world());
    game::FlyedSkillTree* screen = ascend();
    ASSERT_NE(screen, nullptr);
    const game::TalentGain gain = buy_next(*screen);
    const std::int64_t left = game.services.get<game::FlyedTreeState>().points();
    // Closed here: no world saves on the way out.
    EXPECT_TRUE(game.master->on_close_request());
    EXPECT_TRUE(in_slot("flyed_just_now").to_bool());
    // The next start knows only the slot: what was kept in memory is gone.
    game.master->flyed_obtain_buffs.set(engine::make_list());
    game.services.get<game::FlyedTreeState>().keep(engine::Variant(), 0);

    ASSERT_TRUE(start_world(true));
    const game::CharacterDataPtr hero = game.master->player_data;
    ASSERT_NE(hero, nullptr);
    game::CharacterData expected = *game.master->get_origin_player_data();
    game::add_to_stat(expected, gain.property, gain.value);
    EXPECT_DOUBLE_EQ(stat(*hero, gain.property), stat(expected, gain.property));
    EXPECT_EQ(game.master->fly_count(), 1);
    EXPECT_EQ(game.master->current_level(), 1);
    EXPECT_FALSE(game.master->flyed_just_now());
    // The points not spent wait for the next ascension.
    EXPECT_EQ(game.services.get<game::FlyedTreeState>().points(), left);
}

}  // namespace ascension_loop_test
