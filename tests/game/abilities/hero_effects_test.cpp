// The effects that change the hero through its records and buff manager: GoldShield's two resistance buffs and
// their removal, HealthPotion's heal and its cap, and BloodDance's ability buff and its own timer.
#include <gtest/gtest.h>

#include "ability_fixture.h"
#include "game/abilities/blood_dance.h"
#include "game/abilities/gold_shield.h"
#include "game/abilities/health_potion.h"
#include "game/tessel/tessel_compute_data.h"

namespace ability_test {
namespace {

using HeroEffectsTest = AbilityTest;

double buff_value(const game::TesselBaseBuffPtr& buff) { return buff->first_compute_value()->value; }

TEST_F(HeroEffectsTest, GoldShieldWearsSixPerCentOfBothResistancesUntilItsEnd) {
    ASSERT_TRUE(started);
    const struct {
        double toxic, physical;
        double toxic_value, physical_value;  // the buffs' values
        double toxic_worn, physical_worn;    // the output while they are worn (MORE: value × 10 per cent)
    } cases[] = {
        {0, 0, 0, 0, 0, 0},
        {50, 20, 3.0, 1.2, 65, 22.4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "toxic " << c.toxic << ", physical " << c.physical);
        set_hero_stats([&](game::CharacterData& d) {
            d.set_toxic_resistance(c.toxic);
            d.set_physical_resistance(c.physical);
        });
        const std::size_t buffs_before = hero->get_buff_manager()->buff_count();
        auto* shield = cast<game::GoldShield>(skill(GOLD_SHIELD));
        ASSERT_NE(shield, nullptr);
        ASSERT_EQ(shield->get_buffs().size(), 2u);
        EXPECT_EQ(shield->get_buffs()[0]->first_compute_value()->target_property, "toxic_resistance");
        EXPECT_EQ(shield->get_buffs()[1]->first_compute_value()->target_property, "physical_resistance");
        EXPECT_NEAR(buff_value(shield->get_buffs()[0]), c.toxic_value, 1e-9);
        EXPECT_NEAR(buff_value(shield->get_buffs()[1]), c.physical_value, 1e-9);
        EXPECT_EQ(hero->get_buff_manager()->buff_count(), buffs_before + 2);
        EXPECT_NEAR(hero_output().toxic_resistance(), c.toxic_worn, 1e-9);
        EXPECT_NEAR(hero_output().physical_resistance(), c.physical_worn, 1e-9);

        shield->timeout();
        step();
        EXPECT_EQ(hero->get_buff_manager()->buff_count(), buffs_before);
        EXPECT_NEAR(hero_output().toxic_resistance(), c.toxic, 1e-9);
        EXPECT_NEAR(hero_output().physical_resistance(), c.physical, 1e-9);
    }
}

TEST_F(HeroEffectsTest, GoldShieldBuffRestoredFromASaveEndsByItself) {
    ASSERT_TRUE(started);
    set_hero_stats([](game::CharacterData& d) { d.set_toxic_resistance(50); });
    const auto shield_skill = skill(GOLD_SHIELD);
    auto* shield = cast<game::GoldShield>(shield_skill);
    ASSERT_NE(shield, nullptr);
    // A slot saved while the shield was up loads its buff list: copies of the shield's buffs, no effect.
    const game::TesselBaseBuffPtr restored = shield->get_buffs()[0]->copy();
    shield_skill->un_active();
    step();
    hero->get_buff_manager()->add_buff(restored);
    EXPECT_NEAR(hero_output().toxic_resistance(), 65, 1e-9);
    step(static_cast<int>(shield_skill->running_time * STEPS_PER_SECOND) + 1);
    EXPECT_FALSE(hero->get_buff_manager()->has_buff(restored));
    EXPECT_NEAR(hero_output().toxic_resistance(), 50, 1e-9);
}

TEST_F(HeroEffectsTest, HealthPotionHealsHalfTheMaximumUpToTheMaximum) {
    ASSERT_TRUE(started);
    const struct { double hp, healed; } cases[] = {{100, 600}, {700, 1000}, {1000, 1000}};  // max_hp 1000
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "hp " << c.hp);
        hero_output().set_hp(c.hp);
        ASSERT_NE(cast<game::HealthPotion>(skill(HEALTH_POTION)), nullptr);
        EXPECT_EQ(hero_output().hp(), c.healed);
    }
}

TEST_F(HeroEffectsTest, BloodDanceAddsTheAbilityBuffAndGoesWithItsOwnTimer) {
    ASSERT_TRUE(started);
    const auto dance_skill = skill(BLOOD_DANCE);
    dance_skill->running_time = 60;  // longer than the dance's own timer, so that the timer is what ends it
    const std::size_t buffs_before = hero->get_buff_manager()->buff_count();
    ASSERT_NE(cast<game::BloodDance>(dance_skill), nullptr);
    EXPECT_EQ(hero->get_buff_manager()->buff_count(), buffs_before + 1);
    EXPECT_NEAR(hero_output().damage(), 13, 1e-9);  // buff 1001: damage MORE 3, critical_rate +0.1
    EXPECT_NEAR(hero_output().critical_rate(), -0.9, 1e-9);

    step(8 * STEPS_PER_SECOND - 1);  // the prefab's timer: 8 s
    EXPECT_EQ(dance_skill->running_scenes().size(), 1u);
    step(2);
    EXPECT_TRUE(dance_skill->running_scenes().empty());
    EXPECT_EQ(hero->get_buff_manager()->buff_count(), buffs_before);  // the buff's own 8 s
    EXPECT_NEAR(hero_output().damage(), 10, 1e-9);
}

}  // namespace
}  // namespace ability_test
