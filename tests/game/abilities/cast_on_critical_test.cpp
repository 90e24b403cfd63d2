// CastOnCritical: the hero's critical melee hits fire the sub-skills of its skill while the effect exists, each
// by its own rules, and nothing once the effect is gone.
#include "game/abilities/cast_on_critical.h"

#include <gtest/gtest.h>

#include "ability_fixture.h"
#include "game/global/event_bus.h"

namespace ability_test {
namespace {

using CastOnCriticalTest = AbilityTest;

TEST_F(CastOnCriticalTest, CriticalHitsFireTheSubSkillsOnlyWhileTheEffectExists) {
    ASSERT_TRUE(started);
    auto& bus = services.get<game::EventBus>();
    const auto main_skill = skill(CAST_ON_CRITICAL);
    const auto heal = skill(HEALTH_POTION);
    heal->is_sub_ability = true;
    heal->cooldown = 0;  // so that every critical hit may fire it
    main_skill->sub_ability->items.emplace_back(heal);

    bus.player_criticaled.emit();  // no effect yet
    EXPECT_TRUE(heal->running_scenes().empty());

    ASSERT_NE(cast<game::CastOnCritical>(main_skill), nullptr);
    const std::size_t with_cast = heal->running_scenes().size();  // the cast fired the list once itself
    hero_output().set_hp(100);
    bus.player_criticaled.emit();
    EXPECT_EQ(heal->running_scenes().size(), with_cast + 1);
    EXPECT_EQ(hero_output().hp(), 600);
    bus.player_criticaled.emit();
    EXPECT_EQ(heal->running_scenes().size(), with_cast + 2);

    main_skill->running_scenes().front()->timeout();
    hero_output().set_hp(100);
    const std::size_t before_end = heal->running_scenes().size();
    bus.player_criticaled.emit();  // ended this frame, not yet gone: no reaction any more
    step();
    ASSERT_TRUE(main_skill->running_scenes().empty());
    bus.player_criticaled.emit();  // and gone
    EXPECT_EQ(heal->running_scenes().size(), before_end);
    EXPECT_EQ(hero_output().hp(), 100);
}

}  // namespace
}  // namespace ability_test
