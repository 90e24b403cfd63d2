// Sight and attack-range circles: only the chosen target is reported, on entry and on exit; a new target already
// inside waits for its next entry; the radius comes from the manager's base record on entering the scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat_fixture.h"
#include "game/combat/atk_range_component.h"
#include "game/combat/health_component.h"
#include "game/combat/vision_component.h"

namespace combat_test {
namespace {

using RangeTest = CombatTest;

// A body on one layer with a small circle.
Fighter* add_body(engine::Node& world, const std::string& name, engine::Vec2 at, int layer) {
    // Unlike add_fighter, this gives no hurt box and no health: the range circles detect the body
    // itself, through its own layer.
    auto body = std::make_unique<Fighter>();
    body->set_name(name);
    body->set_position(at);
    // Layer 2 becomes bit 1 and layer 3 becomes bit 2. The mask stays 0, so the circle does the
    // detecting.
    body->set_collision_layer(1u << (layer - 1));
    body->set_collision_mask(0);
    add_circle(*body, 5);
    return world.add_child(std::move(body));
}

TEST_F(RangeTest, OnlyTheTargetIsReportedOnEntryAndExit) {
    auto circle = std::make_unique<game::VisionComponent>();
    circle->set_radius(100);
    game::VisionComponent* vision = world->add_child(std::move(circle));
    // Both start beyond the reach of 105 (100 + 5), so the moves below are true entries.
    Fighter* hero = add_body(*world, "Hero", {500, 0}, 2);
    Fighter* other = add_body(*world, "Other", {500, 0}, 3);
    vision->set_target(hero);
    std::vector<std::string> log;
    vision->target_enter_range.connect(listener, [&] { log.push_back("enter"); });
    vision->target_exited_range.connect(listener, [&] { log.push_back("exit"); });
    step();

    other->set_position({0, 0});
    step();
    // The other body is inside and tracked, as the next check shows, but it is not the target, so
    // no signal is raised.
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(vision->target_is_in_range(other));

    hero->set_position({50, 0});
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"enter"}));
    EXPECT_TRUE(vision->target_is_in_range(hero));

    // Both leave in the same step, yet the log gains a single "exit", the target's.
    other->set_position({500, 0});
    hero->set_position({500, 0});
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "exit"}));
    EXPECT_FALSE(vision->target_is_in_range(hero));
}

TEST_F(RangeTest, NewTargetAlreadyInsideIsReportedOnlyAfterLeavingAndReentering) {
    auto circle = std::make_unique<game::AtkRangeComponent>();
    // A player's range detects layer 3, where both bodies are.
    circle->set_is_player_range(true);
    circle->set_radius(100);
    game::AtkRangeComponent* range = world->add_child(std::move(circle));
    Fighter* first = add_body(*world, "First", {500, 0}, 3);
    // Inside from the start, while the target is still the first body, so this entry goes
    // unreported.
    Fighter* second = add_body(*world, "Second", {0, 0}, 3);
    range->set_target(first);
    int entries = 0;
    range->target_enter_range.connect(listener, [&] { ++entries; });
    step();

    // Changing the target does not look at who is already inside, so the three steps below bring
    // no report.
    range->set_target(second);
    step(3);
    EXPECT_EQ(entries, 0);

    // The step between the two moves registers the exit; without it the return would not be an
    // entry.
    second->set_position({500, 0});
    step();
    second->set_position({0, 0});
    step();
    EXPECT_EQ(entries, 1);
}

TEST_F(RangeTest, AttackRangeWatchesOnlyTheOtherSidesBodies) {
    auto circle = std::make_unique<game::AtkRangeComponent>();
    circle->set_radius(100);  // an enemy's: it watches the hero's layer
    game::AtkRangeComponent* range = world->add_child(std::move(circle));
    // On layer 3, which an enemy's range does not detect, so being the target at its very centre
    // is not enough.
    Fighter* enemy = add_body(*world, "Enemy", {0, 0}, 3);
    range->set_target(enemy);
    int entries = 0;
    range->target_enter_range.connect(listener, [&] { ++entries; });
    step();
    EXPECT_EQ(entries, 0);

    Fighter* hero = add_body(*world, "Hero", {0, 0}, 2);
    // The target is set before the step in which the body is first detected, so this entry is
    // reported although the hero was placed inside.
    range->set_target(hero);
    step();
    EXPECT_EQ(entries, 1);
}

TEST_F(RangeTest, RadiusComesFromTheManagersBaseRecordOnEnteringTheScene) {
    Fighter* owner = add_body(*world, "Owner", {0, 0}, 2);
    // compute() is deliberately absent: the radius is read from the base record, so the values
    // count before any output is computed.
    owner->manager->compute_data()->set_vision(480);
    owner->manager->compute_data()->set_atk_range(160);
    auto vision = std::make_unique<game::VisionComponent>();
    // The manager has to be set before add_child, since the radius is taken on entering the scene.
    // The owner is already in it, so the radius is right at once, without a step.
    vision->set_buff_manager(owner->manager);
    auto range = std::make_unique<game::AtkRangeComponent>();
    range->set_buff_manager(owner->manager);

    EXPECT_DOUBLE_EQ(owner->add_child(std::move(vision))->get_radius(), 480);
    EXPECT_DOUBLE_EQ(owner->add_child(std::move(range))->get_radius(), 160);
}

TEST_F(RangeTest, HealthComponentFollowsTheManagersOutputRecord) {
    Fighter* owner = add_body(*world, "Owner", {0, 0}, 2);
    owner->manager->compute_data()->set_max_hp(100);
    owner->manager->compute();
    // A fresh manager computes with 0 hp, so the health is filled afterwards.
    owner->manager->output_data()->set_hp(100);
    game::HealthComponent* health = owner->add_child(std::make_unique<game::HealthComponent>());
    health->set_buff_manager(owner->manager);
    EXPECT_EQ(health->get_data(), owner->manager->output_data());

    owner->manager->compute();  // a new output record
    // The component must move to the new record by itself; a pointer kept from before would fail
    // here.
    EXPECT_EQ(health->get_data(), owner->manager->output_data());

    health->damage(30);
    // 100 - 30 = 70 on the current record, which also shows that the recomputation carried the 100
    // hp over.
    EXPECT_DOUBLE_EQ(owner->manager->output_data()->hp(), 70);
}

}  // namespace
}  // namespace combat_test
