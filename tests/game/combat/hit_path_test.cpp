// The hit path: a hit box entering a hurt box takes SuperComputer's damage from the owner's output record and
// reports it on both boxes, in order, once per entry.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "combat_fixture.h"

namespace combat_test {
namespace {

using HitPathTest = CombatTest;

// Default stream formatting keeps six significant digits and drops trailing zeros, so 10.0 becomes
// "10" and 19.9 stays "19.9", which is how the expected log lines spell them.
std::string text(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Every report of one hit, in order: "zero" (the target's hp_is_zero), "handled <damage> <crit>",
// "critical", "hited <damage> <crit>".
struct HitLog {
    // The signal callbacks all append here, so the vector's order is the order of emission. They
    // capture this log's address: keep the log in place once it watches, and alive until the last
    // step.
    std::vector<std::string> lines;
    engine::Node* struck = nullptr;
    void watch(engine::Object& listener, game::HitBoxComponent& hit, Fighter& target) {
        // The exact damage arrives here with the struck owner; the hurt box's own signal carries
        // no owner.
        hit.handled_hit.connect(listener, [this](double damage, engine::Node* owner, bool crit) {
            lines.push_back("handled " + text(damage) + (crit ? " crit" : ""));
            struck = owner;
        });
        hit.criticaled.connect(listener, [this] { lines.push_back("critical"); });
        target.hurt_box->hited.connect(listener, [this](double damage, bool crit) {
            lines.push_back("hited " + text(damage) + (crit ? " crit" : ""));
        });
        // This signal belongs to the output record, not to the fighter. A compute() after watching
        // would replace the record and leave this connection on the old one.
        target.output_data()->hp_is_zero.connect(listener, [this] { lines.push_back("zero"); });
    }
};

TEST_F(HitPathTest, HitTakesDamageFromTheOwnersRecordAndReportsOnBothBoxes) {
    Fighter* enemy = add_fighter("Enemy", {0, 0}, false);
    game::HitBoxComponent* hit = add_hit_box({0, 0}, true, attacker(10));
    HitLog log;
    // Watching has to come before the step, because the boxes already overlap and the hit lands in
    // the first one.
    log.watch(listener, *hit, *enemy);

    step();

    // 1000 hp less the attacker's 10; its critical rate of -1 keeps the multiplier out.
    EXPECT_DOUBLE_EQ(enemy->output_data()->hp(), 990);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"handled 10", "hited 10"}));
    EXPECT_EQ(log.struck, enemy);
}

TEST_F(HitPathTest, KillingBlowRunsDeathBeforeTheReportsAndStillShowsTheNumber) {
    // With 5 hp against 10 damage, the health must stop at 0 and not reach -5, while both reports
    // still carry the full 10.
    Fighter* enemy = add_fighter("Enemy", {0, 0}, false, 5);
    game::HitBoxComponent* hit = add_hit_box({0, 0}, true, attacker(10));
    HitLog log;
    log.watch(listener, *hit, *enemy);

    step();

    EXPECT_EQ(enemy->output_data()->hp(), 0);
    // "zero" comes first because the health is written before either box reports, so a death
    // handler runs ahead of the damage number.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"zero", "handled 10", "hited 10"}));
}

TEST_F(HitPathTest, CriticalHitRaisesCriticaledOnTheBoxThatDealtIt) {
    Fighter* enemy = add_fighter("Enemy", {0, 0}, false);
    // Rate 0.99 (the cap) and damage 1: factor 1.99 whenever the draw is at most 0.99, as it is with this seed.
    game::HitBoxComponent* hit = add_hit_box({0, 0}, true, attacker(10, 0.99, 1));
    // Placed far outside the 30 px at which the two circles can touch, with the same critical
    // odds. A critical announced to every hit box, and not just to the dealer, would be counted
    // here.
    game::HitBoxComponent* bystander = add_hit_box({500, 500}, true, attacker(10, 0.99, 1));
    int bystander_crits = 0;
    bystander->criticaled.connect(listener, [&] { ++bystander_crits; });
    HitLog log;
    log.watch(listener, *hit, *enemy);

    step();

    // The hurt box shows the damage rounded (19.9 -> 20); the hit box reports it exactly.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"handled 19.9 crit", "critical", "hited 20 crit"}));
    // Health loses the exact 19.9, leaving 980.1; the rounding affects only the number that the
    // hurt box reports.
    EXPECT_DOUBLE_EQ(enemy->output_data()->hp(), 1000 - 19.9);
    EXPECT_EQ(bystander_crits, 0);
}

TEST_F(HitPathTest, WithoutAnAttackerRecordTheHitDealsZeroAndIsStillShown) {
    Fighter* enemy = add_fighter("Enemy", {0, 0}, false);
    // A null record stands for an attacker without stats. The entry is still handled, so both
    // signals fire with 0 and the health is left alone.
    game::HitBoxComponent* hit = add_hit_box({0, 0}, true, nullptr);
    HitLog log;
    log.watch(listener, *hit, *enemy);

    step();

    EXPECT_EQ(log.lines, (std::vector<std::string>{"handled 0", "hited 0"}));
    EXPECT_EQ(enemy->output_data()->hp(), 1000);
}

TEST_F(HitPathTest, StayingInsideDealsNoFurtherDamageUntilANewEntry) {
    Fighter* enemy = add_fighter("Enemy", {0, 0}, false);
    game::HitBoxComponent* hit = add_hit_box({0, 0}, true, attacker(10));
    int hits = 0;
    enemy->hurt_box->hited.connect(listener, [&](double, bool) { ++hits; });

    // Thirty steps of unbroken overlap count as a single entry.
    step(30);
    EXPECT_EQ(hits, 1);

    // At 300 px the circles (10 + 20) are well apart. The step after this move is what registers
    // the exit; without it the box would be back before physics saw it leave, and there would be
    // no second entry.
    hit->set_position({300, 0});
    step();
    hit->set_position({0, 0});
    step();
    EXPECT_EQ(hits, 2);
    // Two entries of 10 each: 1000 - 20 = 980.
    EXPECT_EQ(enemy->output_data()->hp(), 980);
}

TEST_F(HitPathTest, BuffManagerAttachedAfterEnteringTheSceneDealsItsCurrentDamage) {
    Fighter* enemy = add_fighter("Enemy", {0, 0}, false);
    // The hero stands away from the enemy and from both box positions, so it only supplies stats.
    Fighter* hero = add_fighter("Hero", {600, 600}, true);
    // A change to the compute record reaches the output record only through compute().
    hero->manager->compute_data()->set_damage(30);
    hero->manager->compute();
    // The box's own record says 10, so a loss of 30 later on proves that the manager's record has
    // replaced it.
    game::HitBoxComponent* hit = add_hit_box({300, 0}, true, attacker(10));
    // This step runs with the box in the scene and no manager, so the attachment below is a late
    // one.
    step();

    hit->set_buff_manager(hero->manager);
    hit->set_position({0, 0});
    step();
    // 1000 - 30 = 970; with the box's first record it would be 990.
    EXPECT_EQ(enemy->output_data()->hp(), 970);

    // A recomputation makes a new output record; the next hit uses it.
    hero->manager->compute_data()->set_damage(50);
    hero->manager->compute();
    hit->set_position({300, 0});
    step();
    hit->set_position({0, 0});
    step();
    // 970 - 50 = 920. The manager was not attached again, so a record remembered from the first
    // hit would give 940.
    EXPECT_EQ(enemy->output_data()->hp(), 920);
}

TEST_F(HitPathTest, DisabledTargetsAndGroupsAreIgnored) {
    struct Case {
        const char* name;
        bool disable_owner;
        std::string disable_group;
        std::string owner_group;
        bool hit;
    };
    // The rows separate the two filters: one compares the owner itself, the other its group. The
    // last row guards against an empty group name matching an owner.
    const std::vector<Case> cases{
        {"nothing disabled", false, "", "", true},
        {"the owner is the disabled target", true, "", "", false},
        {"the owner is in the disabled group", false, "Player", "Player", false},
        {"the owner is in another group", false, "Player", "Enemy", true},
        {"an empty group disables nothing", false, "", "Enemy", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fighter* target = add_fighter("Target", {0, 0}, false);
        if (!c.owner_group.empty()) target->add_to_group(c.owner_group);
        // The box is in the scene already, but no step has run yet, so the filters set below are
        // in place before its first overlap.
        game::HitBoxComponent* hit = add_hit_box({0, 0}, true, attacker(10));
        if (c.disable_owner) hit->set_disable_target(target);
        hit->set_disable_target_group(c.disable_group);
        int reports = 0;
        hit->handled_hit.connect(listener, [&](double, engine::Node*, bool) { ++reports; });
        target->hurt_box->hited.connect(listener, [&](double, bool) { ++reports; });

        step();

        // One hit gives two reports, one from each box; an ignored target must give none at all.
        EXPECT_EQ(reports, c.hit ? 2 : 0);
        EXPECT_EQ(target->output_data()->hp(), c.hit ? 990 : 1000);
        // The passes share one world and one spot. A pair left behind would overlap the next pair,
        // and its callbacks refer to this pass's counter. The step below carries out the queued
        // removal before the counter goes out of scope.
        target->queue_free();
        hit->queue_free();
        step();
    }
}

TEST_F(HitPathTest, HitBoxesStrikeOnlyTheOtherSide) {
    Fighter* enemy = add_fighter("Enemy", {0, 0}, false);
    // Both fighters overlap the weapon, so position cannot decide who is struck. The weapon's mask
    // is layer 6, where player hurt boxes sit; enemy hurt boxes are on layer 4.
    Fighter* hero = add_fighter("Hero", {0, 0}, true);
    add_hit_box({0, 0}, false, attacker(10));  // an enemy's weapon

    step();

    EXPECT_EQ(enemy->output_data()->hp(), 1000);
    EXPECT_EQ(hero->output_data()->hp(), 990);
}

TEST_F(HitPathTest, HurtBoxWithoutAnOwnerRecordCannotBeHit) {
    // A plain Node2D has no output record, unlike Fighter, which exposes one as the property
    // "output_data".
    auto holder = std::make_unique<engine::Node2D>("Prop");
    auto box = std::make_unique<game::HurtBoxComponent>();
    add_circle(*box, 20);
    game::HurtBoxComponent* hurt = holder->add_child(std::move(box));
    world->add_child(std::move(holder));
    game::HitBoxComponent* hit = add_hit_box({0, 0}, true, attacker(10));
    int reports = 0;
    hit->handled_hit.connect(listener, [&](double, engine::Node*, bool) { ++reports; });
    hurt->hited.connect(listener, [&](double, bool) { ++reports; });

    step();

    // With no record to take damage from, the hurt box names no owner, and the overlap raises
    // neither signal.
    EXPECT_EQ(hurt->get_hit_owner(), nullptr);
    EXPECT_EQ(reports, 0);
}

TEST_F(HitPathTest, HandleHitRoundsToTheNearestInteger) {
    Fighter* enemy = add_fighter("Enemy", {0, 0}, false);
    std::vector<double> shown;
    enemy->hurt_box->hited.connect(listener, [&](double damage, bool) { shown.push_back(damage); });

    // Calling the hurt box directly tests the rounding without a hit box. Halves go up: 0.5 shows
    // 1 and 10.5 shows 11, where rounding to even would show 0 and 10.
    for (double damage : {0.0, 0.4, 0.5, 10.49, 10.5, 99.6}) enemy->hurt_box->handle_hit(false, damage);
    // Leaving out the damage reports 0, the seventh value in the expected list.
    enemy->hurt_box->handle_hit(true);

    EXPECT_EQ(shown, (std::vector<double>{0, 0, 1, 10, 11, 100, 0}));
}

}  // namespace
}  // namespace combat_test
