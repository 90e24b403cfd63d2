// The hero's start-up, its state machine and latch, the target search, the approach and melee strike through the
// attack clip, and the bow firing on its attack timer while the target is in sight.
#include <gmock/gmock.h>

#include <cmath>

#include "engine/navigation/navigation_agent_2d.h"
#include "engine/render/camera_2d.h"
#include "game/combat/atk_range_component.h"
#include "game/combat/ranged_weapon_component.h"
#include "game/combat/vision_component.h"
#include "player_fixture.h"

namespace player_test {
namespace {

TEST_F(PlayerTest, StartsInitingAndAfterOnePhysicsFrameIdlesAndAsksForTheFirstEnemy) {
    int spawn_requests = 0;
    // Connected before the hero exists, so a request made while it enters the tree would be
    // counted as well; none may come before the first frame.
    bus().spawn_a_enemy.connect(listener, [&] { ++spawn_requests; });
    // The hero is added without letting a frame pass, because INITING ends with the first physics
    // step.
    Player* hero = add_hero();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->get_current_state(), STATE::INITING);
    EXPECT_EQ(spawn_requests, 0);
    EXPECT_EQ(master().player.get(), hero);
    EXPECT_EQ(master().player_camera.get(), hero->get_camera());
    EXPECT_EQ(master().player_data, hero->get_compute_data());
    EXPECT_EQ(master().player_output_data, hero->get_output_data());
    EXPECT_EQ(hero->get_output_data()->hp(), hero->get_output_data()->max_hp());
    EXPECT_GT(hero->get_output_data()->max_hp(), 0);
    ASSERT_NE(hero->get_camera(), nullptr);
    EXPECT_DOUBLE_EQ(hero->get_camera()->get_zoom(), 0.5);

    step();
    EXPECT_EQ(hero->get_current_state(), STATE::IDLE);
    EXPECT_EQ(spawn_requests, 1);
    // Thirty more steps without an enemy must not repeat the request, though the search goes on.
    step(30);
    EXPECT_EQ(spawn_requests, 1);
    EXPECT_EQ(hero->get_current_state(), STATE::IDLE) << "with no enemy the hero keeps searching in IDLE";
}

TEST_F(PlayerTest, EveryRequestedStateIsStoredUntilDeathThenOnlyDead) {
    Player* hero = started_hero();
    // DEAD stands in the middle of the list: while the hero has health it is a state like the
    // others, and INITING can follow it.
    const STATE all[] = {STATE::IDLE,    STATE::ATTACKING,  STATE::FINDING,   STATE::MOVE_TO_ENEMYING, STATE::DEAD,
                         STATE::INITING, STATE::TRY_FREEZE, STATE::FREEZEING, STATE::NOTHING};
    for (STATE s : all) {
        hero->set_current_state(s);
        EXPECT_EQ(hero->get_current_state(), s) << Player::state_name(s);
    }
    // Zero health raises the death sign within the call, with no step in between; from then on
    // each request ends in DEAD, whatever it asks for.
    hero->get_output_data()->set_hp(0);
    ASSERT_TRUE(hero->get_die_sign());
    for (STATE s : all) {
        hero->set_current_state(s);
        EXPECT_EQ(hero->get_current_state(), STATE::DEAD) << Player::state_name(s);
    }
    hero->find_closest_enemy();
    EXPECT_EQ(hero->get_current_state(), STATE::DEAD) << "a dead hero does not search";
}

TEST_F(PlayerTest, SearchTakesTheNearestEnemyAndAimsEverythingAtIt) {
    Player* hero = started_hero({1000, 1000});
    // The distances are 900, 400 and 800. The nearest enemy is added second, so taking the first
    // or the last one found would fail.
    add_enemy({1000, 1900});
    Fighter* nearest = add_enemy({600, 1000});
    add_enemy({1800, 1000});
    hero->find_closest_enemy();

    EXPECT_EQ(hero->get_closest_enemy(), nearest);
    EXPECT_DOUBLE_EQ(hero->get_closest_distance(), 400);
    EXPECT_EQ(hero->get_current_state(), STATE::MOVE_TO_ENEMYING);
    auto* bow = hero->get_node_as<game::RangedWeaponComponent>("RangedWeaponComponent");
    auto* vision = hero->get_node_as<game::VisionComponent>("VisionComponent");
    auto* range = hero->get_node_as<game::AtkRangeComponent>("AtkRangeComponent");
    auto* agent = hero->get_node_as<engine::NavigationAgent2D>("NavigationAgent2D");
    ASSERT_TRUE(bow && vision && range && agent);
    EXPECT_EQ(bow->get_target_position(), (engine::Vec2{600, 1000}));
    EXPECT_EQ(vision->get_target(), nearest);
    EXPECT_EQ(range->get_target(), nearest);
    // The agent walks to the enemy's marker, while the bow aims at the enemy's own position.
    EXPECT_EQ(agent->get_target_position(), nearest->get_node_as<engine::Node2D>("marker")->get_global_position());

    // The bow keeps the point of the search while the target walks; the next search renews it.
    nearest->set_position({650, 1100});
    step();
    EXPECT_EQ(bow->get_target_position(), (engine::Vec2{600, 1000}));
    hero->find_closest_enemy();
    EXPECT_EQ(bow->get_target_position(), (engine::Vec2{650, 1100}));
}

TEST_F(PlayerTest, AnEnemyAppearingLaterIsFoundAtTheNextStepAndAFreedTargetIsReplaced) {
    Player* hero = started_hero({1000, 1000});
    step(5);
    ASSERT_EQ(hero->get_current_state(), STATE::IDLE);
    // The two stand 300 and 700 to the right of the hero, so the order in which they are chosen is
    // fixed.
    Fighter* first = add_enemy({1300, 1000});
    Fighter* second = add_enemy({1700, 1000});
    step();
    EXPECT_EQ(hero->get_closest_enemy(), first);
    first->queue_free();
    // Two steps leave time for the queued removal and for the search that follows it.
    step(2);
    EXPECT_EQ(hero->get_closest_enemy(), second);
}

TEST_F(PlayerTest, WalksToTheTargetAndStrikesItWithTheSwungBlade) {
    Player* hero = started_hero({1000, 1000});
    // Both rounds use the same hero, which starts the second where the first one ended; the enemy
    // is therefore placed relative to its current position.
    for (double direction : {1.0, -1.0}) {
        SCOPED_TRACE(direction > 0 ? "target on the right" : "target on the left");
        // The enemy faces the hero, so its marker lies on the hero's side.
        Fighter* enemy =
            add_enemy({hero->get_position().x + 700 * direction, hero->get_position().y}, 100000, -100 * direction);
        game::HitBoxComponent* blade = melee_box(*hero);
        ASSERT_NE(blade, nullptr) << "the melee hit box rides the weapon bone";
        int melee_hits = 0;
        engine::Object counter;
        // The owner is compared with this round's enemy, so a hit on another target would not
        // count.
        blade->handled_hit.connect(counter, [&](double, engine::Node* owner, bool) {
            if (owner == enemy) ++melee_hits;
        });
        const double start_hp = enemy->output_data()->hp();

        ASSERT_TRUE(step_until([&] { return hero->get_current_state() == STATE::ATTACKING; }, 3.0));
        EXPECT_EQ(hero->get_facing(), direction > 0 ? 1 : -1);
        EXPECT_EQ(current_clip(*hero), "scml/Attacking");
        EXPECT_EQ(hero->get_velocity(), (engine::Vec2{0, 0}));
        EXPECT_LT(std::fabs(hero->get_position().x - enemy->get_position().x), 200) << "close enough to strike";
        // The clip is left running after the attack state is reached, so the hits must come from
        // its repeated swings and not from a single contact at the start.
        seconds(1.0);
        EXPECT_GE(melee_hits, 2) << "each swing of the repeating clip carries the blade into the hurt box once";
        EXPECT_LT(enemy->output_data()->hp(), start_hp);
        // The enemy is removed before the next round, or the hero might choose it again instead of
        // the one on the other side.
        enemy->queue_free();
        step();
    }
}

TEST_F(PlayerTest, MirrorsItsRigBowAndMarkersWhenTurningLeft) {
    Player* hero = started_hero({1000, 1000});
    auto* marker = hero->get_node_as<engine::Node2D>("marker");
    // Both values are read before an enemy exists, while the hero still has its starting side;
    // turning must flip their signs and keep their size.
    const double display_x = hero->get_display()->get_scale().x;
    const double marker_x = marker->get_position().x;
    add_enemy({600, 1000});
    step();
    EXPECT_EQ(hero->get_facing(), -1);
    EXPECT_DOUBLE_EQ(hero->get_display()->get_scale().x, -display_x);
    EXPECT_DOUBLE_EQ(marker->get_position().x, -marker_x);
    // The two friend places must mirror each other around the hero: if place 0 lies 80 to one
    // side, place 1 has to lie 80 to the other.
    EXPECT_DOUBLE_EQ(hero->get_friend_pos(1)->get_global_position().x - hero->get_global_position().x,
                     -(hero->get_friend_pos(0)->get_global_position().x - hero->get_global_position().x));
}

TEST_F(PlayerTest, TheBowFiresOnTheAttackSpeedOnlyWhileTheTargetIsInSight) {
    Player* hero = started_hero({1000, 1000});
    auto* bow = hero->get_node_as<game::RangedWeaponComponent>("RangedWeaponComponent");
    // The attack speed is used as the time between two shots, so a larger value means fewer
    // arrows.
    const double period = hero->get_output_data()->atk_speed();
    ASSERT_GT(period, 0);
    // Far outside sight, standing still: the hero stays away (a reveal holds it) so only the bow can reach.
    Fighter* enemy = add_enemy({2400, 1000});
    step();
    hero->set_current_state(STATE::NOTHING);
    seconds(3 * period);
    EXPECT_EQ(arrows.count, 0) << "no arrow before the target entered sight";
    EXPECT_FALSE(bow->get_should_atk());

    // The target moves from 1400 to 300 away, which has to count as entering sight although the
    // hero itself stood still.
    enemy->set_position({1300, 1000});
    step();
    EXPECT_TRUE(bow->get_should_atk());
    EXPECT_EQ(hero->get_current_state(), STATE::MOVE_TO_ENEMYING) << "sight restarts the approach";
    // The hero is held again, because entering sight has just set it walking.
    hero->set_current_state(STATE::NOTHING);
    const int before = arrows.count;
    seconds(4 * period + 0.05);
    // Four periods should give four arrows; one more or less is allowed, since the count may begin
    // at any point of the running timer.
    EXPECT_NEAR(arrows.count - before, 4, 1);

    enemy->set_position({2400, 1000});
    step();
    EXPECT_FALSE(bow->get_should_atk());
    // Read after the step in which the target leaves, so an arrow fired during that step is not
    // held against the bow.
    const int after_exit = arrows.count;
    seconds(3 * period);
    EXPECT_EQ(arrows.count, after_exit);
}

TEST_F(PlayerTest, TheBowOfADeadHeroKeepsShootingWhileTheTargetStaysInSight) {
    Player* hero = started_hero({1000, 1000});
    // The enemy starts out of sight and is then moved in, so the bow begins shooting through the
    // target's entry, before the hero dies.
    Fighter* enemy = add_enemy({2400, 1000});
    step();
    enemy->set_position({1300, 1000});
    step();
    hero->get_output_data()->set_hp(0);
    ASSERT_EQ(hero->get_current_state(), STATE::DEAD);
    const int before = arrows.count;
    seconds(0.75);  // inside the dying clip: the hero is still down
    EXPECT_EQ(hero->get_current_state(), STATE::DEAD);
    EXPECT_GE(arrows.count - before, 1);
}

TEST_F(PlayerTest, FreezingStopsTheHeroAndHoldsItsClip) {
    Player* hero = started_hero({1000, 1000});
    // At 900 away the enemy is too far to be reached within five steps, so the hero is still
    // walking when it is frozen.
    add_enemy({1900, 1000});
    step(5);
    ASSERT_EQ(hero->get_current_state(), STATE::MOVE_TO_ENEMYING);
    hero->set_current_state(STATE::FREEZEING);
    // One step lets the new state take effect before the position is noted; after that, thirty
    // steps may not move the hero at all.
    step();
    const engine::Vec2 held = hero->get_position();
    step(30);
    EXPECT_EQ(hero->get_position(), held);
    EXPECT_EQ(hero->get_velocity(), (engine::Vec2{0, 0}));
    auto* clips = hero->get_node_as<engine::AnimationPlayer>("Display/AnimationPlayer");
    EXPECT_FALSE(clips->is_playing());
    hero->set_current_state(STATE::IDLE);  // the thaw
    // IDLE sends the hero back to searching, and two steps are enough to find the enemy again and
    // resume the walk.
    step(2);
    EXPECT_EQ(hero->get_current_state(), STATE::MOVE_TO_ENEMYING);
}

}  // namespace
}  // namespace player_test
