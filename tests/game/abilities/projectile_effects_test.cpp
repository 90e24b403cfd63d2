// The effects that throw one projectile: FireBall1's fireball (aim, speed, damage, spent by its first hit) and
// IceShot's ice ball (velocity standing and walking, the 240 % and 120 % records, the splash on every enemy it
// overlaps, its removal after a hit and with the effect).
#include <gtest/gtest.h>

#include <cmath>

#include "ability_fixture.h"
#include "game/abilities/fire_ball.h"
#include "game/abilities/fire_ball_1.h"
#include "game/abilities/ice_ball.h"
#include "game/abilities/ice_shot.h"
#include "game/combat/hit_box_component.h"

namespace ability_test {
namespace {

using ProjectileEffectsTest = AbilityTest;

double hp_lost(const Fighter* enemy) { return 1000 - enemy->output_data()->hp(); }

TEST_F(ProjectileEffectsTest, FireBallFliesAtTheHerosTargetAndIsSpentByItsFirstHit) {
    ASSERT_TRUE(started);
    // Two enemies on the same spot: the ball reaches both in the same physics step.
    Fighter* first = add_enemy("First", hero->get_position() + engine::Vec2{300, 400}, true, true);
    Fighter* second = add_enemy("Second", hero->get_position() + engine::Vec2{300, 400}, true, true);
    hero->find_closest_enemy();
    ASSERT_NE(hero->get_closest_enemy(), nullptr);

    const auto fire_skill = skill(FIRE_BALL_1);
    auto* effect = cast<game::FireBall1>(fire_skill);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->get_global_position(), hero->get_global_position());
    game::FireBall* ball = effect->get_fire_ball();
    ASSERT_NE(ball, nullptr);
    const engine::Vec2 v = ball->get_velocity();
    const double speed = v.length();
    EXPECT_GE(speed, game::FireBall1::MIN_SPEED);
    EXPECT_LE(speed, game::FireBall1::MAX_SPEED);
    EXPECT_NEAR(v.x / speed, 0.6, 1e-9);
    EXPECT_NEAR(v.y / speed, 0.8, 1e-9);
    EXPECT_NEAR(ball->get_damage_data()->damage(), 10 * 2.4 * 0.8, 1e-9);

    seconds(1.0);  // 500 to go at 500 or more per second
    EXPECT_EQ(effect->get_fire_ball(), nullptr);
    EXPECT_NEAR(hp_lost(first) + hp_lost(second), 19.2, 1e-9);
    EXPECT_TRUE(hp_lost(first) == 0 || hp_lost(second) == 0);
    EXPECT_EQ(fire_skill->running_scenes().size(), 1u);  // the effect itself stays until its timeout
}

TEST_F(ProjectileEffectsTest, FireBallWithoutATargetFliesTheWayTheHeroFaces) {
    ASSERT_TRUE(started);
    auto* effect = cast<game::FireBall1>(skill(FIRE_BALL_1));
    ASSERT_NE(effect, nullptr);
    const engine::Vec2 v = effect->get_fire_ball()->get_velocity();
    EXPECT_GT(v.x, 0);
    EXPECT_EQ(v.y, 0);
}

TEST_F(ProjectileEffectsTest, IceShotFliesDiagonallyStandingAndThreeTimesTheHeroWalking) {
    ASSERT_TRUE(started);
    const struct {
        engine::Vec2 hero_velocity, ball_velocity;
    } cases[] = {{{0, 0}, {400, 400}}, {{200, -100}, {600, -300}}, {{0, 300}, {0, 900}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "hero velocity " << c.hero_velocity.x << ", " << c.hero_velocity.y);
        hero->set_velocity(c.hero_velocity);
        auto* shot = cast<game::IceShot>(skill(ICE_SHOT));
        ASSERT_NE(shot, nullptr);
        ASSERT_NE(shot->get_ice_ball(), nullptr);
        EXPECT_EQ(shot->get_ice_ball()->get_velocity(), c.ball_velocity);
        EXPECT_EQ(shot->get_ice_ball()->get_position(), (engine::Vec2{0, 0}));
    }
}

TEST_F(ProjectileEffectsTest, IceShotHitsAtTwoFortyThenBurstsOnEveryEnemyItOverlaps) {
    ASSERT_TRUE(started);
    // Attributes give the hero's own damage (the splash) a root of 2: 2 × 10 = 20.
    set_hero_stats([](game::CharacterData& d) { d.set_strength(2); });
    hero->set_velocity({0, 0});
    const auto shot_skill = skill(ICE_SHOT);
    auto* shot = cast<game::IceShot>(shot_skill);
    ASSERT_NE(shot, nullptr);
    game::IceBall* ball = shot->get_ice_ball();
    ASSERT_NE(ball, nullptr);
    EXPECT_NEAR(ball->get_damage_data()->damage(), 10 * 2.4 * 0.8, 1e-9);
    EXPECT_NEAR(ball->get_damage_data()->frost_damage(), 10 * 2.4 * 0.2, 1e-9);

    // On the ball's path: an enemy whose hurt box it enters at about (285, 285) from its start, and beside that
    // point one whose hurt box it cannot reach but whose body it overlaps then.
    const engine::Vec2 start = ball->get_global_position();
    Fighter* struck = add_enemy("Struck", start + engine::Vec2{400, 500});
    Fighter* bystander = add_enemy("Bystander", start + engine::Vec2{300, 300}, false);
    seconds(1.0);

    // The hit at 240 % (a fifth of it frost, which the hit rule leaves out); the splash of 20 on the body the
    // ball overlapped, the struck enemy's own body being too far by then.
    EXPECT_NEAR(hp_lost(struck), 19.2, 1e-9);
    EXPECT_NEAR(hp_lost(bystander), 20, 1e-9);
    EXPECT_NEAR(ball->get_damage_data()->damage(), 10 * 1.2 * 0.8, 1e-9);
    EXPECT_NEAR(ball->get_damage_data()->frost_damage(), 10 * 1.2 * 0.2, 1e-9);
    EXPECT_NE(ball->find_child("AnimationVFX", false), nullptr);  // the burst
}

TEST_F(ProjectileEffectsTest, IceBallGoesFiveSecondsAfterAHitOrWithItsEffect) {
    ASSERT_TRUE(started);
    hero->set_velocity({0, 0});
    const auto shot_skill = skill(ICE_SHOT);
    shot_skill->running_time = 30;  // so that the hit's own countdown is what removes the ball
    auto* shot = cast<game::IceShot>(shot_skill);
    ASSERT_NE(shot, nullptr);
    add_enemy("Struck", shot->get_ice_ball()->get_global_position() + engine::Vec2{0, 100});
    int hit_step = -1;
    shot->get_ice_ball()->get_hit_box()->handled_hit.connect(listener, [&](double, engine::Node*, bool) {
        if (hit_step < 0) hit_step = static_cast<int>(tree->physics_step_count());
    });
    step();
    ASSERT_GE(hit_step, 0);
    step(5 * STEPS_PER_SECOND - 2);
    EXPECT_NE(shot->get_ice_ball(), nullptr);
    step(2);
    EXPECT_EQ(shot->get_ice_ball(), nullptr);

    // Without a hit the effect's end takes the ball with it.
    const auto second_skill = skill(ICE_SHOT);
    auto* second = cast<game::IceShot>(second_skill);
    ASSERT_NE(second, nullptr);
    engine::WeakRef<game::IceBall> second_ball(second->get_ice_ball());
    ASSERT_TRUE(second_ball.valid());
    second->timeout();
    step();
    EXPECT_TRUE(second_skill->running_scenes().empty());
    EXPECT_FALSE(second_ball.valid());
}

}  // namespace
}  // namespace ability_test
