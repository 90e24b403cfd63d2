// Enemies beside the real hero from its prefab: the first enemy and a boss's reveal leave the hero idle, ready to
// look for its target, and the enemy reads the hero's level and marker.
#include <gtest/gtest.h>

#include <memory>

#include "engine/navigation/navigation_agent_2d.h"
#include "engine/scene/scene_file.h"
#include "game/characters/enemy_fixture.h"
#include "game/characters/player.h"

namespace enemy_test {
namespace {

class EnemyWithHeroTest : public EnemyTest {
protected:
    EnemyWithHeroTest() {
        std::unique_ptr<engine::Node> built =
            services.get<engine::SceneLoader>().instantiate("Scene/Perfabs/PlayabelCharacter/Player");
        hero = dynamic_cast<game::Player*>(built.get());
        EXPECT_NE(hero, nullptr) << "the Player prefab is not a Player";
        // ASSERT macros cannot be used in a constructor, so a failed cast leaves `hero` null and
        // each test asserts on it first.
        if (!hero) return;
        hero->set_position({0, 0});
        world->add_child(std::move(built));
        EXPECT_EQ(master().player.get(), hero) << "the hero registers itself";
        step();
    }

    game::Player* hero = nullptr;
};

TEST_F(EnemyWithHeroTest, TheFirstEnemyLeavesTheHeroIdle) {
    ASSERT_NE(hero, nullptr);
    hero->set_current_state(game::Player::STATE::NOTHING);
    add_enemy({1500, 0});
    EXPECT_EQ(hero->get_current_state(), game::Player::STATE::NOTHING) << "only the announcing enemy";
    add_enemy({1500, 300}, "", enemy_stats(), false, true);
    EXPECT_EQ(hero->get_current_state(), game::Player::STATE::IDLE);
}

TEST_F(EnemyWithHeroTest, ABossRevealEndsWithTheHeroIdle) {
    ASSERT_NE(hero, nullptr);
    Enemy* boss = add_enemy({1500, 0}, "GitanSkeleton2", enemy_stats(), true);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->get_data()->level(), 3) << "hero level 1, a boss adds 2";
    hero->set_current_state(game::Player::STATE::NOTHING);
    // The count is raised in the loop condition, so a reveal that never ends leaves it at 181 and
    // fails the check for 120 steps, give or take 2, instead of hanging.
    int steps = 0;
    while (boss->get_current_state() == STATE::NOTHING && steps++ < 3 * STEPS_PER_SECOND) step();
    EXPECT_NEAR(steps, 2 * STEPS_PER_SECOND, 2);
    EXPECT_EQ(boss->get_current_state(), STATE::PATROL);
    EXPECT_EQ(hero->get_current_state(), game::Player::STATE::IDLE);
}

TEST_F(EnemyWithHeroTest, EnemiesWalkToTheHerosMarker) {
    ASSERT_NE(hero, nullptr);
    Enemy* enemy = add_enemy({1500, 0});
    auto* agent = enemy->get_node_as<engine::NavigationAgent2D>("NavigationAgent2D");
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->get_target_position(), hero->get_marker_position());
}

}  // namespace
}  // namespace enemy_test
