// A companion on the field: hunting the nearest enemy, striking on arrival and twice a second after that,
// shooting at its target, walking back to its formation point and hunting again, dying and reviving in place,
// and leaving the field on the line-up's word.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/scene/timer.h"
#include "friend_fixture.h"
#include "game/combat/atk_range_component.h"
#include "game/combat/base_bullet.h"
#include "game/combat/hit_box_component.h"
#include "game/combat/hurt_box_component.h"
#include "game/combat/vision_component.h"
#include "game/global/event_bus.h"

namespace friend_test {
namespace {

using FriendBehaviourTest = FriendTest;

// Runs companions through the physics loop, 60 steps a second, and reads back state, velocity,
// clip and the enemy's health. In PATROL a companion searches, then walks; in range it passes
// through ATTACKING into ATK_COOLDOWN, and the timer leads it back to ATTACKING. Distance from the
// formation point overrides this with MOVE_TO_PLAYERING, and zero health with DEAD. Since
// transitions happen inside steps, the number of steps before a check is part of what is tested.
// The helper looks at direct children only, which suits bullets that are parented to the spawn
// point itself.
std::vector<game::BaseBullet*> bullets_under(const engine::Node& node) {
    std::vector<game::BaseBullet*> found;
    for (engine::Node* child : node.get_children())
        if (auto* bullet = dynamic_cast<game::BaseBullet*>(child)) found.push_back(bullet);
    return found;
}

TEST_F(FriendBehaviourTest, HandedStatsBecomeTheBaseRecordAndSizeSightAndRange) {
    auto data = friend_stats();
    data->set_vision(700);
    data->set_atk_range(480);
    Friend* companion = add_friend("", {0, 0}, nullptr, data);

    // The handed record is kept by pointer as the base record, while the output record is the buff
    // manager's own. The lookup by name has to reach that same output object.
    EXPECT_EQ(companion->get_compute_data(), data);
    EXPECT_EQ(companion->get_output_data(), companion->get_buff_manager()->output_data());
    EXPECT_EQ(companion->get("output_data").as<game::CharacterData>(), companion->get_output_data());
    EXPECT_EQ(companion->get_output_data()->hp(), 500);
    EXPECT_DOUBLE_EQ(companion->get_node_as<game::VisionComponent>("VisionComponent")->get_radius(), 700);
    EXPECT_DOUBLE_EQ(companion->get_node_as<game::AtkRangeComponent>("AtkRange")->get_radius(), 480);
    EXPECT_EQ(companion->get_current_state(), STATE::PATROL);
    EXPECT_TRUE(companion->is_in_group("Friend"));
}

TEST_F(FriendBehaviourTest, WithNoEnemyItStaysWhereItIsAndSearchesEveryStep) {
    Friend* companion = add_friend("SwordMonk", {500, 500});
    step(10);
    EXPECT_EQ(companion->get_position(), (engine::Vec2{500, 500}));
    EXPECT_EQ(companion->get_closest_enemy(), nullptr);
    // With nothing found the distance stays at the search limit, so it must not be read as the
    // distance to a real enemy.
    EXPECT_EQ(companion->get_closest_distance(), Friend::SEARCHING_DISTANCE);
    EXPECT_EQ(companion->get_current_state(), STATE::PATROL);

    Fighter* enemy = add_enemy("Enemy", {900, 500});
    // One step is enough because the search is repeated while there is no target, so a late
    // arrival is noticed at once.
    step();
    EXPECT_EQ(companion->get_closest_enemy(), enemy);
}

TEST_F(FriendBehaviourTest, HuntsTheNearestEnemyAndWalksToItFacingIt) {
    add_enemy("Far", {1500, 0});
    // The distances are 1500, about 605 and 900, so the nearest is neither the first nor the last
    // enemy added, and the order of adding cannot pass for the right choice.
    Fighter* near = add_enemy("Near", {-600, 80});
    add_enemy("Middle", {0, 900});
    Friend* companion = add_friend("SwordMonk", {0, 0});

    step();  // the search takes the step
    ASSERT_EQ(companion->get_closest_enemy(), near);
    EXPECT_NEAR(companion->get_closest_distance(), std::hypot(600, 80), 1e-9);
    // The range and sight components must follow the same target as the companion, or the attack
    // would be decided on another enemy.
    EXPECT_EQ(companion->get_node_as<game::AtkRangeComponent>("AtkRange")->get_target(), near);
    EXPECT_EQ(companion->get_node_as<game::VisionComponent>("VisionComponent")->get_target(), near);
    EXPECT_EQ(companion->get_position(), (engine::Vec2{0, 0}));

    step(10);
    EXPECT_FALSE(facing_right(*companion));
    EXPECT_NEAR(companion->get_velocity().length(), 900, 1e-6);
    // At 900 a second a step covers 15, so ten steps take 150 off 605.3 and leave about 455.3. The
    // walk aims at the marker 100 to the enemy's right and not at the enemy itself, which shifts
    // the result by less than 0.1, well inside the tolerance of 1.
    EXPECT_NEAR(distance(*companion, *near), std::hypot(600, 80) - 10 * 900.0 / STEPS_PER_SECOND, 1.0);
    EXPECT_EQ(current_clip(*companion), "scml/Walking");
    EXPECT_EQ(companion->get_current_state(), STATE::PATROL);
}

// It walks to the enemy's marker, from either side, and the step it arrives in is the step it strikes in.
TEST_F(FriendBehaviourTest, MeleeCompanionStrikesInTheStepItArrives) {
    for (double side : {-1.0, 1.0}) {
        SCOPED_TRACE(side);
        Fighter* enemy = add_enemy("Enemy", {1000, 0});
        // The starts are x = 500 and x = 1500, while the marker is at x = 1100 for both, so the
        // walk is tried from each side of the enemy.
        Friend* companion = add_friend("SwordMonk", {1000 + side * 500, 30});
        step();
        ASSERT_EQ(companion->get_closest_enemy(), enemy);

        int steps = 0;
        // The limit of 120 steps allows 1800 units of walking for a start only 500 away, so a
        // companion that never arrives fails the next check instead of looping forever.
        while (companion->get_current_state() == STATE::PATROL && steps < 120) {
            step();
            ++steps;
        }
        EXPECT_EQ(companion->get_current_state(), STATE::ATK_COOLDOWN);  // PATROL → ATTACKING → attack(), one step
        EXPECT_EQ(companion->get_velocity(), (engine::Vec2{0, 0}));
        EXPECT_EQ(current_clip(*companion), "scml/Attacking");
        EXPECT_EQ(facing_right(*companion), companion->get_position().x < enemy->get_position().x);

        // Thirty steps are one attack period: the first swing has time to land, taking 1000 to
        // 990, and a second one does not.
        step(STEPS_PER_SECOND / 2);  // the swing sweeps the blade through the enemy once
        EXPECT_EQ(enemy->output_data()->hp(), 990);
        companion->queue_free();
        enemy->queue_free();
        // The queued nodes are removed during this step. Without it the old enemy would still be
        // on the field when the next round's companion searches.
        step();
    }
}

// Wherever its walk to the marker ends (60 to 140 from the enemy, on either side), every melee skin's swing
// passes through the enemy's hurt box exactly once.
TEST_F(FriendBehaviourTest, EveryMeleeSwingHitsOnceFromWhereverTheWalkEnds) {
    for (const char* skin : {"DwarfGuard", "SwordMonk", "ShadowNinja", "VikingBerserker", "BladeSaint", "VoidAssassin"})
        for (const engine::Vec2 offset : {engine::Vec2{-60, 0}, engine::Vec2{-100, 30}, engine::Vec2{-140, 0},
                                          engine::Vec2{60, -30}, engine::Vec2{100, 0}, engine::Vec2{140, 30}}) {
            SCOPED_TRACE(std::string(skin) + " at " + std::to_string(offset.x) + ", " + std::to_string(offset.y));
            Fighter* enemy = add_enemy("Enemy", {1000, 1000});
            Friend* companion = add_friend(skin, engine::Vec2{1000, 1000} + offset);
            // Searching and attacking by direct call skips the walk, so the swing starts from
            // exactly the offset under test.
            companion->find_closest_enemy();
            companion->attack();  // and again when the timer says so: two swings a second
            step(STEPS_PER_SECOND);
            // Two swings of 10 each leave 980. A blade that missed once would leave 990, and one
            // that hit twice in a swing would leave 970 or less, so a single number covers both
            // mistakes.
            EXPECT_EQ(enemy->output_data()->hp(), 980);
            companion->queue_free();
            enemy->queue_free();
            step();
        }
}

// The timer brings it back to ATTACKING; the next step strikes. The period is 0.5 s whatever the stats say.
TEST_F(FriendBehaviourTest, StrikesEveryHalfSecondWhateverItsAttackSpeed) {
    for (double atk_speed : {0.1, 0.5, 3.0}) {
        SCOPED_TRACE(atk_speed);
        Fighter* enemy = add_enemy("Enemy", {-100, 0});
        auto data = friend_stats();
        // Both attack speed fields are varied, from 0.1 to 3.0, to show that neither reaches the
        // timer's wait time.
        data->set_atk_speed(atk_speed);
        data->set_atk_cd(atk_speed);
        Friend* companion = add_friend("SwordMonk", {0, 0}, nullptr, data);
        EXPECT_DOUBLE_EQ(companion->get_node_as<engine::Timer>("AtkCDTimer")->get_wait_time(), 0.5);

        std::vector<int> strikes;  // steps that ended in a fresh cooldown
        STATE before = companion->get_current_state();
        for (int s = 0; s < 3 * STEPS_PER_SECOND; ++s) {
            step();
            // Only the entry into the cooldown counts as a strike. This works because the timer's
            // return to ATTACKING is seen at the end of one step and the strike comes in the next;
            // if both fell into one step, the state would look unchanged and the strike would be
            // missed.
            if (companion->get_current_state() == STATE::ATK_COOLDOWN && before != STATE::ATK_COOLDOWN)
                strikes.push_back(s);
            before = companion->get_current_state();
        }
        // In 180 steps with a strike every 30, five is a lower bound that leaves room for the
        // opening search. It also makes sure that the loop below has gaps to compare.
        ASSERT_GE(strikes.size(), 5u);
        for (std::size_t i = 1; i < strikes.size(); ++i) EXPECT_EQ(strikes[i] - strikes[i - 1], 30) << i;
        // One hit per swing, none between swings.
        EXPECT_EQ(enemy->output_data()->hp(), 1000 - 10.0 * static_cast<double>(strikes.size()));

        companion->queue_free();
        enemy->queue_free();
        step();
    }
}

TEST_F(FriendBehaviourTest, TargetLeavingTheFieldSendsItHuntingAgain) {
    Fighter* first = add_enemy("First", {-100, 0});
    Friend* companion = add_friend("SwordMonk", {0, 0});
    // The enemy is 100 away, inside the range of 130, so three steps cover the search and the
    // first strike without a walk.
    step(3);
    ASSERT_EQ(companion->get_current_state(), STATE::ATK_COOLDOWN);

    first->queue_free();
    // The second enemy is 400 away, outside the attack range, so the companion cannot simply carry
    // on striking. The first step drops the lost target and returns to PATROL, and the second step
    // finds the new one.
    Fighter* second = add_enemy("Second", {400, 0});
    step();
    EXPECT_EQ(companion->get_current_state(), STATE::PATROL);
    step();
    EXPECT_EQ(companion->get_closest_enemy(), second);
}

TEST_F(FriendBehaviourTest, TargetWalkingOutOfTheAttackRangeEndsTheStrikes) {
    Fighter* enemy = add_enemy("Enemy", {-100, 0});
    Friend* companion = add_friend("SwordMonk", {0, 0});
    step(3);
    ASSERT_EQ(companion->get_current_state(), STATE::ATK_COOLDOWN);

    // Range is measured to the enemy's body, so 130 plus its radius of 28 is about the limit; 1000
    // is far beyond it.
    enemy->set_position({1000, 0});
    step();
    EXPECT_EQ(companion->get_current_state(), STATE::PATROL);
    step();
    EXPECT_GT(companion->get_velocity().x, 0);  // chasing again
}

// Whatever it was doing, at 600 or more from its point it walks back; within 200 it hunts again.
TEST_F(FriendBehaviourTest, ReturnsToItsPointFromSixHundredAndHuntsAgainWithinTwoHundred) {
    struct Case {
        double distance;
        bool returns;
    };
    for (const Case c : {Case{599, false}, Case{600, true}, Case{900, true}}) {
        SCOPED_TRACE(c.distance);
        engine::Node2D* hero = add_hero({0, 0});
        engine::Node2D* point = formation_point(hero);
        // The first formation point lies at (-150, 100), so a distance of 600 starts the companion
        // at (450, 100).
        const engine::Vec2 start = point->get_global_position() + engine::Vec2{c.distance, 0};
        // The enemy stands 100 from the companion on the side of the point, within striking range
        // from the start. At 599 the companion therefore strikes, while at 600 the return wins
        // over a target it could already hit.
        Fighter* enemy = add_enemy("Enemy", start + engine::Vec2{-100, 0});
        Friend* companion = add_friend("SwordMonk", start, point);
        step(3);
        if (!c.returns) {
            EXPECT_EQ(companion->get_current_state(), STATE::ATK_COOLDOWN);
        } else {
            ASSERT_EQ(companion->get_current_state(), STATE::MOVE_TO_PLAYERING);
            // Health is read once the return has begun, so the later comparison covers just the
            // walk back.
            const double hp = enemy->output_data()->hp();
            int steps = 0;
            while (companion->get_current_state() == STATE::MOVE_TO_PLAYERING && steps < 200) {
                step();
                ++steps;
            }
            EXPECT_EQ(companion->get_current_state(), STATE::PATROL);
            EXPECT_LE(distance(*companion, *point), Friend::MIN_DISTANCE_FROM_PLAUER);
            // The state is checked after every step of 15, so the walk ends at most a step or so
            // inside the 200 circle; two steps of slack put the lower bound at 170.
            EXPECT_GT(distance(*companion, *point), Friend::MIN_DISTANCE_FROM_PLAUER - 2 * 900.0 / STEPS_PER_SECOND);
            // From 600 the walk is 400 long, or about 27 steps; from 900 it is 700 long, or about
            // 47.
            EXPECT_NEAR(steps, (c.distance - 200) / (900.0 / STEPS_PER_SECOND), 2);
            EXPECT_EQ(enemy->output_data()->hp(), hp);  // no strike on the way back
            step();
            // The enemy is 500 or 800 to the right of the point and the companion at most 200, so
            // hunting again means moving right.
            EXPECT_GT(companion->get_velocity().x, 0);  // back towards the enemy it hunts
        }
        for (engine::Node* n : std::vector<engine::Node*>{companion, enemy, hero}) n->queue_free();
        step();
    }
}

TEST_F(FriendBehaviourTest, AHeroWalkingAwayPullsAnAttackingCompanionAlong) {
    engine::Node2D* hero = add_hero({0, 0});
    engine::Node2D* point = formation_point(hero);
    add_enemy("Enemy", point->get_global_position() + engine::Vec2{-100, 0});
    Friend* companion = add_friend("SwordMonk", point->get_global_position(), point);
    step(3);
    ASSERT_EQ(companion->get_current_state(), STATE::ATK_COOLDOWN);

    // The formation point is a child of the hero and moves with it to (-850, 100). That is 700
    // from the companion, past the limit of 600, although the companion itself has not moved and
    // still has an enemy in range.
    hero->set_position({-700, 0});
    step();
    EXPECT_EQ(companion->get_current_state(), STATE::MOVE_TO_PLAYERING);
    step();
    EXPECT_LT(companion->get_velocity().x, 0);
    EXPECT_FALSE(facing_right(*companion));
}

TEST_F(FriendBehaviourTest, DiesAndRevivesInPlaceWithFullHealth) {
    Friend* companion = add_friend("SwordMonk", {300, 300});
    step();
    std::vector<engine::Vec2> numbers;
    // The handler records each position announced, so an empty list after the blow proves that the
    // signal was not sent.
    services.get<game::EventBus>().show_damage_number.connect(
        listener, [&](engine::Vec2 at, const std::string&, bool) { numbers.push_back(at); });

    // An enemy's blow that kills: no damage number for a companion.
    auto killer = combat_test::attacker(10000);
    // The blow of 10000 against 500 health is placed 150 above the companion's origin to meet its
    // hurt box, and needs a step for the overlap to be noticed.
    game::HitBoxComponent* blow = add_hit_box(companion->get_global_position() + engine::Vec2{0, -150}, false, killer);
    step();
    blow->queue_free();
    EXPECT_EQ(companion->get_current_state(), STATE::DEAD);
    // Health stops at 0 and does not go down to -9500.
    EXPECT_EQ(companion->get_output_data()->hp(), 0);
    EXPECT_TRUE(numbers.empty());
    EXPECT_TRUE(hurt_box_disabled(*companion));
    EXPECT_EQ(current_clip(*companion), Friend::DYING_ANIMATION);

    companion->get_output_data()->set_hp(0);  // a repeated report changes nothing
    step(40);                                 // 0.8 s of dying clip, less a few steps
    EXPECT_EQ(companion->get_current_state(), STATE::DEAD);
    // The 0.8 s clip lasts 48 steps. After 40 the companion must still be dead, and these ten
    // carry it past the end, so the two checks enclose the moment of revival.
    step(10);
    EXPECT_EQ(companion->get_current_state(), STATE::PATROL);
    EXPECT_EQ(companion->get_output_data()->hp(), companion->get_output_data()->max_hp());
    // Both records have to be refilled, the base one that was handed in as well as the buff
    // manager's output.
    EXPECT_EQ(companion->get_compute_data()->hp(), companion->get_compute_data()->max_hp());
    EXPECT_EQ(companion->get_position(), (engine::Vec2{300, 300}));
    // The hurt box is checked one step after the revival, not in the same step.
    step();
    EXPECT_FALSE(hurt_box_disabled(*companion));

    // The revived record dies again.
    companion->get_output_data()->set_hp(0);
    // No step runs in between: setting health to 0 changes the state within the call, which also
    // shows that the death handling still works after a revival.
    EXPECT_EQ(companion->get_current_state(), STATE::DEAD);
}

TEST_F(FriendBehaviourTest, DeadCompanionFarFromItsPointWalksBackAndStillRevives) {
    engine::Node2D* hero = add_hero({0, 0});
    engine::Node2D* point = formation_point(hero);
    // At 650 below its point the companion is already past the limit of 600, so the return
    // competes with death from the next step on.
    Friend* companion = add_friend("SwordMonk", point->get_global_position() + engine::Vec2{0, 650}, point);
    step();
    companion->get_output_data()->set_hp(0);
    ASSERT_EQ(companion->get_current_state(), STATE::DEAD);

    step();
    // The return replaces DEAD as the state, so revival cannot depend on the state still being
    // DEAD when the clip ends.
    EXPECT_EQ(companion->get_current_state(), STATE::MOVE_TO_PLAYERING);
    step(10);
    EXPECT_LT(companion->get_velocity().y, 0);
    EXPECT_EQ(current_clip(*companion), Friend::DYING_ANIMATION);  // walking back does not cut the clip short

    // By now 71 steps have passed since the death. The clip needs 48 and the walk from 650 to 200
    // about 30, so both are over.
    step(STEPS_PER_SECOND);
    EXPECT_EQ(companion->get_output_data()->hp(), companion->get_output_data()->max_hp());
    EXPECT_FALSE(hurt_box_disabled(*companion));
    EXPECT_LE(distance(*companion, *point), Friend::MIN_DISTANCE_FROM_PLAUER);
}

TEST_F(FriendBehaviourTest, RangedCompanionShootsAtItsTargetOnceItEntersTheRange) {
    auto data = friend_stats(900, 25);
    // The range of 450 is half the starting distance of 900, so the companion has to walk before
    // it can shoot.
    data->set_atk_range(450);
    Fighter* enemy = add_enemy("Enemy", {900, 0});
    Friend* companion = add_friend("ElfRanger", {0, 0}, nullptr, data);
    engine::Node2D* spawn = companion->get_range_bullet_spwan_point();
    ASSERT_NE(spawn, nullptr);

    int steps = 0;
    while (companion->get_current_state() != STATE::ATK_COOLDOWN && steps < 120) {
        step();
        ++steps;
    }
    ASSERT_EQ(companion->get_current_state(), STATE::ATK_COOLDOWN);
    EXPECT_LT(distance(*companion, *enemy), 450 + ENEMY_BODY_RADIUS + 1);  // shot as the body entered the circle
    EXPECT_EQ(current_clip(*companion), "scml/Shooting");
    EXPECT_EQ(companion->get_velocity(), (engine::Vec2{0, 0}));

    const std::vector<game::BaseBullet*> shot = bullets_under(*spawn);
    // The bullet is looked for under the spawn point in the very step in which the cooldown began,
    // before a second shot is possible.
    ASSERT_EQ(shot.size(), 1u);
    game::BaseBullet* bullet = shot.front();
    EXPECT_EQ(bullet->get_scene_file_path(), "Scene/Perfabs/Bullets/FriendArrow");
    EXPECT_TRUE(bullet->is_player_bullet());
    EXPECT_EQ(bullet->get_enemy(), enemy);
    ASSERT_NE(bullet->get_damage_data(), nullptr);
    EXPECT_NE(bullet->get_damage_data(), companion->get_output_data());  // a copy, so its speed is its own
    EXPECT_EQ(bullet->get_damage_data()->speed(), 1000);
    EXPECT_EQ(companion->get_output_data()->speed(), 900);
    EXPECT_NEAR(bullet->get_velocity().length(), 1100, 1e-6);
    EXPECT_GT(bullet->get_velocity().x, 0);

    step(STEPS_PER_SECOND / 2);
    EXPECT_EQ(enemy->output_data()->hp(), 975);
    EXPECT_EQ(companion->get_current_state(), STATE::ATK_COOLDOWN);  // and shoots again, standing still
    // The first arrow has already dealt its 25 but is still a child of the spawn point, so it is
    // counted beside the second.
    EXPECT_EQ(bullets_under(*spawn).size(), 2u);
}

TEST_F(FriendBehaviourTest, BulletWithoutATargetIsRemoved) {
    Friend* companion = add_friend("DarkElf2", {0, 0});
    step();
    // Calling this directly on an empty field gives a bullet with no target, a case the normal
    // attack path would not reach here.
    companion->spawn_a_bullet();
    engine::Node2D* spawn = companion->get_range_bullet_spwan_point();
    ASSERT_NE(spawn, nullptr);
    ASSERT_EQ(bullets_under(*spawn).size(), 1u);
    step();
    EXPECT_TRUE(bullets_under(*spawn).empty());
}

TEST_F(FriendBehaviourTest, KillAllFriendRemovesEveryCompanionAtTheEndOfTheFrame) {
    engine::WeakRef<Friend> one(add_friend("SwordMonk", {0, 0}));
    engine::WeakRef<Friend> two(add_friend("ElfRanger", {200, 0}));
    services.get<game::EventBus>().kill_all_friend.emit();
    // Both must survive the signal itself, since removal is only queued. The weak references turn
    // false once the nodes are really gone, where plain pointers would dangle.
    EXPECT_TRUE(one);
    EXPECT_TRUE(two);
    step();
    EXPECT_FALSE(one);
    EXPECT_FALSE(two);
}

TEST_F(FriendBehaviourTest, FirstEnemyShowPutsItBackToHunting) {
    engine::Node2D* hero = add_hero({0, 0});
    engine::Node2D* point = formation_point(hero);
    Friend* companion = add_friend("SwordMonk", point->get_global_position() + engine::Vec2{800, 0}, point);
    step();
    ASSERT_EQ(companion->get_current_state(), STATE::MOVE_TO_PLAYERING);
    services.get<game::EventBus>().first_enemy_show.emit();
    // This has to be read before another step: at 800 from its point the companion would be sent
    // walking back again.
    EXPECT_EQ(companion->get_current_state(), STATE::PATROL);
}

}  // namespace
}  // namespace friend_test
