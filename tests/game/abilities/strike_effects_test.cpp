// The effects that strike with a hit box of their own around the hero: WhirlWind's spinning blade (37 % of the
// hero's swing, one hit per pass) and FireRing's burning ring (its fire value, the damage it really deals, one
// hit per entry).
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "ability_fixture.h"
#include "game/abilities/fire_ring.h"
#include "game/abilities/whirl_wind.h"
#include "game/combat/hit_box_component.h"
#include "game/system/super_computer.h"

namespace ability_test {
namespace {

class StrikeEffectsTest : public AbilityTest {
protected:
    void set_hero_damage(double damage) {
        set_hero_stats([&](game::CharacterData& d) { d.set_damage(damage); });
    }
    // The damage of every hit the box deals from now on.
    void record_hits(game::HitBoxComponent& box) {
        box.handled_hit.connect(listener, [this](double damage, engine::Node*, bool) { hits.push_back(damage); });
    }
    std::vector<double> hits;
};

TEST_F(StrikeEffectsTest, WhirlWindHitsForThirtySevenPerCentOfTheHerosSwing) {
    ASSERT_TRUE(started);
    // The attributes (the rule's root) and the fire damage that make a swing grow make the blade grow alike.
    const struct {
        double damage;
        std::int64_t attribute;
        double fire;
    } heroes[] = {{10, 0, 0}, {100, 0, 0}, {20, 30, 0}, {20, 30, 0.5}, {250, 90, 1.2}};
    const auto target = std::make_shared<game::CharacterData>();
    target->set_level(5);
    for (const auto& h : heroes) {
        SCOPED_TRACE(testing::Message() << "hero damage " << h.damage << ", attributes " << h.attribute << ", fire "
                                        << h.fire);
        set_hero_stats([&](game::CharacterData& d) {
            d.set_damage(h.damage);
            d.set_strength(h.attribute);
            d.set_wisdom(h.attribute);
            d.set_agility(h.attribute);
            d.set_fire_damage(h.fire);
        });
        auto* whirl = cast<game::WhirlWind>(skill(WHIRL_WIND));
        ASSERT_NE(whirl, nullptr);
        ASSERT_NE(whirl->get_hit_box(), nullptr);
        const game::CharacterDataPtr record = whirl->get_hit_box()->get_damage_data();
        ASSERT_NE(record, nullptr);
        EXPECT_NEAR(record->damage(), 0.37 * h.damage, 1e-9);
        const double swing = game::SuperComputer::get_average_damage(hero->get_output_data(), target);
        EXPECT_NEAR(game::SuperComputer::get_average_damage(record, target), 0.37 * swing, 1e-9 * swing);
    }
}

TEST_F(StrikeEffectsTest, WhirlWindBladeHitsAnEnemyBesideTheHeroOncePerTurn) {
    ASSERT_TRUE(started);
    set_hero_damage(100);
    // Beside the hero on the far side from where the blade starts; the blade turns twice a second.
    Fighter* enemy = add_enemy("Enemy", hero->get_position() + engine::Vec2{-190, 0});
    auto* whirl = cast<game::WhirlWind>(skill(WHIRL_WIND));
    ASSERT_NE(whirl, nullptr);
    record_hits(*whirl->get_hit_box());
    seconds(1.0);
    EXPECT_EQ(hits, (std::vector<double>{37, 37}));
    EXPECT_NEAR(enemy->output_data()->hp(), 1000 - 74, 1e-9);
}

TEST_F(StrikeEffectsTest, FireRingBurnsEachEnemyOncePerEntryWithItsFireValue) {
    ASSERT_TRUE(started);
    const struct { double hero_damage, ring_damage; } cases[] = {{10, 1}, {100, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "hero damage " << c.hero_damage);
        set_hero_damage(c.hero_damage);
        Fighter* enemy = add_enemy("Enemy", hero->get_position() + engine::Vec2{600, 0});
        const auto ring_skill = skill(FIRE_RING);
        auto* ring = cast<game::FireRing>(ring_skill);
        ASSERT_NE(ring, nullptr);
        const game::CharacterDataPtr record = ring->get_hit_box()->get_damage_data();
        ASSERT_NE(record, nullptr);
        EXPECT_NEAR(record->damage(), c.ring_damage, 1e-9);
        EXPECT_GE(record->fire_damage(), game::FireRing::MIN_FIRE);
        EXPECT_LE(record->fire_damage(), game::FireRing::MAX_FIRE);
        hits.clear();
        record_hits(*ring->get_hit_box());
        step();
        EXPECT_TRUE(hits.empty());  // outside the ring

        enemy->set_position(hero->get_position() + engine::Vec2{100, -40});
        seconds(1.0);
        // The damage rule multiplies the record's damage by (1 + fire): the hit is real.
        const double burn = (1 + record->fire_damage()) * c.ring_damage;
        EXPECT_EQ(hits, std::vector<double>{burn});
        EXPECT_NEAR(enemy->output_data()->hp(), 1000 - burn, 1e-9);
        ring_skill->un_active();
        enemy->queue_free();
        step();
    }
}

TEST_F(StrikeEffectsTest, FireRingFireValueIsAWholeNumberFromTenToFourteen) {
    ASSERT_TRUE(started);
    std::set<double> seen;
    for (int i = 0; i < 60; ++i) {
        auto* ring = cast<game::FireRing>(skill(FIRE_RING));
        ASSERT_NE(ring, nullptr);
        seen.insert(ring->get_hit_box()->get_damage_data()->fire_damage());
    }
    EXPECT_EQ(seen, (std::set<double>{10, 11, 12, 13, 14}));
}

}  // namespace
}  // namespace ability_test
