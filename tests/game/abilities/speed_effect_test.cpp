// Rush and LightRush: the speed they add to the hero's base record, the recomputation and the camera zoom, and
// taking back exactly what they added, in either order, near the speed cap, at the skill's timeout and when
// the skill is taken away early.
#include <gtest/gtest.h>

#include <algorithm>

#include "ability_fixture.h"
#include "game/abilities/light_rush.h"
#include "game/abilities/rush.h"

namespace ability_test {
namespace {

class SpeedEffectTest : public AbilityTest {
protected:
    double base_speed() { return hero->get_compute_data()->speed(); }
    double zoom() { return hero->get_camera()->get_zoom(); }
};

TEST_F(SpeedEffectTest, OverlappingRushesEndedInEitherOrderLeaveTheSpeedWhereItWas) {
    ASSERT_TRUE(started);
    const struct {
        double base;
        bool rush_ends_first;
        double rush_added;   // what the cap let through for Rush, cast first
        double light_added;  // and for LightRush on top of it
    } cases[] = {
        {900, true, 200, 400},  {900, false, 200, 400},   // plain
        {2700, true, 200, 100}, {2700, false, 200, 100},  // LightRush meets the cap of 3000
        {3000, true, 0, 0},     {3000, false, 0, 0},      // already at the cap: nothing to add or take
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "base " << c.base << (c.rush_ends_first ? ", Rush ends first" : ""));
        set_hero_stats([&](game::CharacterData& d) { d.set_speed(c.base); });
        auto* rush = cast<game::Rush>(skill(RUSH));
        auto* light = cast<game::LightRush>(skill(LIGHT_RUSH));
        ASSERT_NE(rush, nullptr);
        ASSERT_NE(light, nullptr);
        EXPECT_EQ(rush->get_added_speed(), c.rush_added);
        EXPECT_EQ(light->get_added_speed(), c.light_added);
        EXPECT_EQ(base_speed(), c.base + c.rush_added + c.light_added);
        EXPECT_EQ(hero_output().speed(), base_speed());  // recomputed at once
        EXPECT_EQ(zoom(), game::LightRush::RUSH_ZOOM);

        game::SpeedEffect* first = c.rush_ends_first ? static_cast<game::SpeedEffect*>(rush) : light;
        game::SpeedEffect* second = c.rush_ends_first ? static_cast<game::SpeedEffect*>(light) : rush;
        first->timeout();
        step();
        EXPECT_EQ(base_speed(), c.base + (c.rush_ends_first ? c.light_added : c.rush_added));
        EXPECT_EQ(hero_output().speed(), base_speed());
        EXPECT_EQ(zoom(), c.rush_ends_first ? game::LightRush::RUSH_ZOOM : game::Player::NORMAL_ZOOM);
        second->timeout();
        step();
        EXPECT_EQ(base_speed(), c.base);
        EXPECT_EQ(hero_output().speed(), c.base);
        EXPECT_EQ(zoom(), game::Player::NORMAL_ZOOM);
    }
}

TEST_F(SpeedEffectTest, RushLastsItsRunningTime) {
    ASSERT_TRUE(started);
    const auto rush = skill(RUSH);
    ASSERT_NE(cast(rush), nullptr);
    step(static_cast<int>(rush->running_time * STEPS_PER_SECOND) - 1);
    EXPECT_EQ(base_speed(), 900 + game::Rush::SPEED_BONUS);
    EXPECT_EQ(rush->running_scenes().size(), 1u);
    step(2);
    EXPECT_EQ(base_speed(), 900);
    EXPECT_EQ(hero_output().speed(), 900);
    EXPECT_TRUE(rush->running_scenes().empty());
}

TEST_F(SpeedEffectTest, SkillTakenAwayEarlyStillGivesEverythingBack) {
    ASSERT_TRUE(started);
    const auto light = skill(LIGHT_RUSH);
    ASSERT_NE(cast(light), nullptr);
    step();
    light->un_active();  // no timeout: the loadout dropped the skill
    step();
    EXPECT_EQ(base_speed(), 900);
    EXPECT_EQ(hero_output().speed(), 900);
    EXPECT_EQ(zoom(), game::Player::NORMAL_ZOOM);
}

TEST_F(SpeedEffectTest, TakingBackIgnoresTheHeroFloorSoAnotherChangeCanBeUndoneToo) {
    ASSERT_TRUE(started);
    // Something else (a weather) lowers the base to the floor while Rush runs and later gives its own part back.
    set_hero_stats([](game::CharacterData& d) { d.set_speed(1000); });
    auto* rush = cast<game::Rush>(skill(RUSH));  // 1200
    ASSERT_NE(rush, nullptr);
    // 800, the weather having taken 400.
    set_hero_stats([](game::CharacterData& d) { d.set_speed(d.speed() - 400); });
    rush->timeout();
    step();
    set_hero_stats([](game::CharacterData& d) { d.set_speed(d.speed() + 400); });
    EXPECT_EQ(base_speed(), 1000);
    EXPECT_GE(hero_output().speed(), game::CharacterData::MIN_PLAYER_SPEED);
}

}  // namespace
}  // namespace ability_test
