// The bow, the arrow and the base projectile, loaded from their prefabs: firing, flight, hits that do not spend
// the projectile, and removal times.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "combat_fixture.h"
#include "game/combat/base_bullet.h"
#include "game/combat/bullet_component.h"
#include "game/combat/ranged_weapon_component.h"
#include "game/global/builder.h"

namespace combat_test {
namespace {

// Converts durations into physics steps: half a second is 30 steps.
constexpr int STEPS_PER_SECOND = 60;

class ProjectileTest : public CombatTest {
protected:
    // The hero and its bow at the origin, aiming at `target`.
    game::RangedWeaponComponent* add_bow(engine::Vec2 target, bool should_atk) {
        hero = add_fighter("Hero", {0, 0}, true);
        // add_fighter has already computed once, so these changes need the second compute() below
        // to reach the output record.
        hero->manager->compute_data()->set_damage(10);
        // A negative rate rules out criticals, so each arrow hit costs exactly 10.
        hero->manager->compute_data()->set_critical_rate(-1);
        hero->manager->compute();
        auto bow = std::make_unique<game::RangedWeaponComponent>();
        bow->set_buff_manager(hero->manager);
        bow->set_target_position(target);
        bow->set_should_atk(should_atk);
        return hero->add_child(std::move(bow));
    }

    game::BulletComponent* find_arrow() const {
        // Only direct children of the world are searched, and the first arrow wins, so a test
        // should have one arrow in flight at a time.
        for (engine::Node* child : world->get_children())
            if (auto* arrow = dynamic_cast<game::BulletComponent*>(child)) return arrow;
        return nullptr;
    }

    std::unique_ptr<game::BaseBullet> base_bullet(bool player_side, const char* name = nullptr) {
        auto record = attacker(10);
        // The speed that the velocity checks start from: 1000 px per second is about 16.7 px per
        // step.
        record->set_speed(1000);
        auto& builder = services.get<game::Builder>();
        auto node = name ? builder.build_a_custome_bullet(record, player_side, name)
                         : builder.build_a_base_bullet(record, player_side);
        // The cast comes before the release, so a node of another type is still owned by `node`
        // and freed on the early return. Ownership moves to the new pointer only once the type is
        // known.
        auto* bullet = dynamic_cast<game::BaseBullet*>(node.get());
        if (!bullet) return nullptr;
        node.release();
        return std::unique_ptr<game::BaseBullet>(bullet);
    }

    Fighter* hero = nullptr;
};

TEST_F(ProjectileTest, BowFiresNothingUnlessToldTo) {
    game::RangedWeaponComponent* bow = add_bow({300, 0}, false);
    bow->attack();
    // An arrow joins the world at the end of a frame, so without this step the check would pass
    // even if the bow had fired.
    step();
    EXPECT_EQ(find_arrow(), nullptr);
}

TEST_F(ProjectileTest, BowTurnsToItsTargetEveryStep) {
    game::RangedWeaponComponent* bow = add_bow({0, 100}, false);
    step();
    // The target lies straight along +y, a quarter turn.
    EXPECT_NEAR(bow->get_rotation(), std::numbers::pi / 2, 1e-9);
    bow->set_target_position({-100, 0});
    step();
    // Half a turn may come out as pi or -pi, so only its size is compared.
    EXPECT_NEAR(std::abs(bow->get_rotation()), std::numbers::pi, 1e-9);
}

TEST_F(ProjectileTest, ArrowJoinsTheWorldAtTheEndOfTheFrameWithTheBowsAimAndStats) {
    game::RangedWeaponComponent* bow = add_bow({300, 40}, true);
    // Moving the bow off the hero's origin must not shift the aim: the arrow keeps the target
    // point as given.
    bow->set_position({20, 10});
    bow->attack();
    // The arrow is not in the world yet; adding it is put off until the frame ends.
    EXPECT_EQ(find_arrow(), nullptr);
    step();

    game::BulletComponent* arrow = find_arrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->get_target_pos(), (engine::Vec2{300, 40}));
    EXPECT_EQ(arrow->get_buff_manager(), hero->manager);
    EXPECT_EQ(arrow->get_collision_layer(), 0u);
    // Bit 3 is layer 4, the enemy hurt boxes' layer.
    EXPECT_EQ(arrow->get_collision_mask(), 1u << 3);
    ASSERT_NE(arrow->get_hit_box(), nullptr);
    EXPECT_TRUE(arrow->get_hit_box()->is_player_hitbox());
    // Compares pointers: the arrow's hit box uses the hero's own output record, not a copy of its
    // numbers.
    EXPECT_EQ(arrow->get_hit_box()->get_damage_data(), hero->manager->output_data());
}

TEST_F(ProjectileTest, ArrowHitsEveryEnemyOnItsWayAndLingersWithoutHittingAgain) {
    add_bow({300, 0}, true)->attack();
    // The targets can still be added after the shot, because the arrow enters the world only in
    // the step below.
    Fighter* first = add_fighter("First", {100, 0}, false);
    Fighter* second = add_fighter("Second", {200, 0}, false);
    Fighter* at_point = add_fighter("AtPoint", {300, 0}, false);
    step();
    ASSERT_NE(find_arrow(), nullptr);

    step(40);  // 0.3 s of flight, then hovering at the point
    EXPECT_EQ(first->output_data()->hp(), 990);
    EXPECT_EQ(second->output_data()->hp(), 990);
    EXPECT_EQ(at_point->output_data()->hp(), 990);
    // The hovering arrow may be off by one step of flight, 1000 / 60 or about 16.7 px, hence the
    // tolerance of 17.
    EXPECT_NEAR(find_arrow()->get_global_position().x, 300, 17);

    // Taking the target out and back makes a new entry, which the lingering arrow answers with a
    // second hit. The first fighter, already passed, stays at 990.
    at_point->set_position({1000, 0});
    step();
    at_point->set_position({300, 0});
    step();
    EXPECT_EQ(at_point->output_data()->hp(), 980);
    EXPECT_EQ(first->output_data()->hp(), 990);
}

TEST_F(ProjectileTest, ArrowIsRemovedOneSecondAfterEnteringTheScene) {
    add_bow({300, 0}, true)->attack();
    step();
    // A weak reference turns false once the arrow is freed, so it can be tested after the removal.
    engine::WeakRef<game::BulletComponent> arrow(find_arrow());
    ASSERT_TRUE(arrow);

    // Brackets the removal: 57 steps after entry the arrow is still there, and after 62 it is
    // gone. The margin absorbs the exact frame.
    step(STEPS_PER_SECOND - 3);
    EXPECT_TRUE(arrow);
    step(5);
    EXPECT_FALSE(arrow);
}

TEST_F(ProjectileTest, EnemyBulletFliesAtTheHeroAndHitsIt) {
    hero = add_fighter("Hero", {100, 500}, true);
    // update_velocity() takes its aim from the master's player, so this must be set before the
    // call.
    services.get<game::Master>().player = hero;
    auto* spawn = world->add_child(std::make_unique<engine::Node2D>("SpawnPoint"));
    spawn->set_position({100, 0});
    auto made = base_bullet(false);
    ASSERT_NE(made, nullptr);
    game::BaseBullet* bullet = spawn->add_child(std::move(made));
    EXPECT_FALSE(bullet->get_hit_box()->is_player_hitbox());

    bullet->update_velocity();
    EXPECT_NEAR(bullet->get_velocity().x, 0, 1e-9);
    EXPECT_NEAR(bullet->get_velocity().y, 1000, 1e-9);
    EXPECT_NEAR(bullet->get_rotation(), std::numbers::pi / 2, 1e-9);

    // 32 steps cover about 533 px, enough to pass the hero 500 px away.
    step(STEPS_PER_SECOND / 2 + 2);  // 500 px at 1000 per second
    EXPECT_EQ(hero->output_data()->hp(), 990);
    EXPECT_TRUE(engine::WeakRef<game::BaseBullet>(bullet));  // not spent by the hit
}

TEST_F(ProjectileTest, CompanionBulletFliesAtItsEnemyAHundredFaster) {
    Fighter* enemy = add_fighter("Enemy", {400, 0}, false);
    auto made = base_bullet(true, "BaseBullet");
    ASSERT_NE(made, nullptr);
    game::BaseBullet* bullet = world->add_child(std::move(made));
    EXPECT_TRUE(bullet->get_hit_box()->is_player_hitbox());
    bullet->set_enemy(enemy);

    // Aims at the enemy given above and adds 100 to the record's speed: 1000 + 100 = 1100.
    bullet->update_enemy_velocity();

    EXPECT_NEAR(bullet->get_velocity().x, 1100, 1e-9);
    EXPECT_NEAR(bullet->get_velocity().y, 0, 1e-9);
    // 20 steps carry it about 367 px, so the hit comes from the shapes touching before the
    // bullet's centre reaches the enemy at 400.
    step(STEPS_PER_SECOND / 3);
    EXPECT_EQ(enemy->output_data()->hp(), 990);
}

TEST_F(ProjectileTest, BulletIsCarriedByItsLauncherAndFliesStraightFromAFlippedSpawnPoint) {
    auto* spawn = world->add_child(std::make_unique<engine::Node2D>("SpawnPoint"));
    spawn->set_scale({-1, 1});  // a launcher facing left
    auto made = base_bullet(false);
    ASSERT_NE(made, nullptr);
    game::BaseBullet* bullet = spawn->add_child(std::move(made));
    // 600 px per second is 10 px per step. If the velocity were mirrored by the parent's scale,
    // the bullet would be at -10 after one step.
    bullet->set_velocity({600, 0});

    step();
    EXPECT_NEAR(bullet->get_global_position().x, 10, 1e-9);
    // Moving the launcher takes the bullet along by 50 in y, while its own flight adds another 10
    // in x.
    spawn->set_position({0, 50});
    step();
    EXPECT_NEAR(bullet->get_global_position().x, 20, 1e-9);
    EXPECT_NEAR(bullet->get_global_position().y, 50, 1e-9);
}

TEST_F(ProjectileTest, BulletWithoutAnEnemyRemovesItself) {
    auto made = base_bullet(true);
    ASSERT_NE(made, nullptr);
    engine::WeakRef<game::BaseBullet> bullet(world->add_child(std::move(made)));

    // With no enemy set, the call asks for removal instead of setting a course, and the step
    // carries it out.
    bullet->update_enemy_velocity();
    step();

    EXPECT_FALSE(bullet);
}

TEST_F(ProjectileTest, MissedBulletIsRemovedAfterItsLifeTime) {
    auto made = base_bullet(false);
    ASSERT_NE(made, nullptr);
    engine::WeakRef<game::BaseBullet> bullet(world->add_child(std::move(made)));
    // The life time is read from the loaded bullet, so the test follows the prefab's value; the
    // cast drops a fraction of a step.
    const int life_steps = static_cast<int>(bullet->get_life_time() * STEPS_PER_SECOND);

    step(life_steps - 3);
    EXPECT_TRUE(bullet);
    step(5);
    EXPECT_FALSE(bullet);
}

}  // namespace
}  // namespace combat_test
