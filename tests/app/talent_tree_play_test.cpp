// The talent tree played through the real binary: two talents unlocked from the HUD's button, and after a restart
// the tree comes back with them lit: the next talent unlocked is the third.
#include <gtest/gtest.h>

#include <string>

#include "engine/graph/graph_node_data.h"
#include "game/resources/character_data.h"
#include "support/scripted_play.h"

namespace {

using test_support::CLOSE_THE_OFFLINE_REWARD;
using test_support::LET_THE_SLOT_SAVE;

test_support::GameRun play(const test_support::TempDir& saves, const std::string& mode, const std::string& script) {
    return test_support::run_script(saves, mode + " --slot 1 --seed 7", script);
}

// The page's button sits in the HUD's 更多 slide-out.
constexpr const char* OPEN_THE_TALENT_TREE = "click ShowMoreBtn\nwait 1\nclick SkillTreeBtn\nwait 1\n";
constexpr const char* UNLOCK_THE_NEXT = "click NextTalentBtn\nstep 2\nclick UnlockBtn\nstep 2\n";

TEST(TalentTreePlay, TwoUnlockedTalentsAreLitAgainAfterARestart) {
    test_support::TempDir saves;
    // Six points cover any two talents (three at most each).
    const auto first = play(saves, "--new-game 天赋师",
                            std::string("step 10\nemit get_talent_point 6\n") + OPEN_THE_TALENT_TREE + UNLOCK_THE_NEXT +
                                UNLOCK_THE_NEXT + "expect_text TalentTitle 已解锁\n" + LET_THE_SLOT_SAVE + "quit\n");
    ASSERT_EQ(first.status, 0) << first.output;
    const test_support::SavedSlots slots(saves);
    const engine::MapPtr tree = slots.get("skill_tree_data").as_map();
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->size(), 100u);
    auto record_of = [&](std::int64_t n) {
        return tree->find(n - 1)->as_map()->find("data")->as<engine::GraphNodeData>();
    };
    const engine::MapPtr inner = slots.get("saved_inner_data").as_map();
    ASSERT_NE(inner, nullptr);
    const engine::MapPtr states = inner->find("state")->as_map();
    EXPECT_TRUE(states->find(std::int64_t{1})->to_bool());
    EXPECT_TRUE(states->find(std::int64_t{2})->to_bool());
    EXPECT_FALSE(states->find(std::int64_t{3})->to_bool());
    // A point per level the hero gained while playing besides.
    const auto hero = slots.get("player_compute_data").as<game::CharacterData>();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(inner->find("cost")->to_int(), 6 - record_of(1)->cost - record_of(2)->cost + hero->level() - 1);

    // After a restart the next talent to unlock is the third: the first two came back lit.
    const auto second =
        play(saves, "--continue",
             std::string(CLOSE_THE_OFFLINE_REWARD) + "emit get_talent_point 3\n" + OPEN_THE_TALENT_TREE +
                 UNLOCK_THE_NEXT + "expect_text TalentTitle 已解锁\n" + LET_THE_SLOT_SAVE + "quit\n");
    ASSERT_EQ(second.status, 0) << second.output;
    const engine::MapPtr after = slots.get("saved_inner_data").as_map()->find("state")->as_map();
    for (std::int64_t n = 1; n <= 4; ++n) EXPECT_EQ(after->find(n)->to_bool(), n <= 3) << n;
    EXPECT_EQ(slots.get("skill_tree_data")
                  .as_map()
                  ->find(std::int64_t{2})
                  ->as_map()
                  ->find("data")
                  ->as<engine::GraphNodeData>()
                  ->name,
              record_of(3)->name);
}

}  // namespace
