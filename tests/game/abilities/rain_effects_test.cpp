// FlamingMeteor and IceGround: projectiles dropped on every tick of their own timer at random points of their
// area, their records (the meteor's value in its hit box, and the real damage both carry), their flight and
// lifetime, and their removal with the effect.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ability_fixture.h"
#include "engine/scene/timer.h"
#include "game/abilities/flaming_meteor.h"
#include "game/abilities/flaming_meteor_bullet.h"
#include "game/abilities/ice_ball.h"
#include "game/abilities/ice_ground.h"
#include "game/combat/hit_box_component.h"

namespace ability_test {
namespace {

class RainEffectsTest : public AbilityTest {
protected:
    RainEffectsTest() {
        set_hero_stats([](game::CharacterData& d) {
            d.set_damage(40);
            d.set_fire_damage(2);
            d.set_frost_damage(3);
        });
    }

    static std::vector<game::SkillBullet*> drops(const game::AreaRainEffect& effect) {
        std::vector<game::SkillBullet*> out;
        for (engine::Node* child : effect.get_children())
            if (auto* drop = dynamic_cast<game::SkillBullet*>(child); drop && !drop->is_queued_for_deletion())
                out.push_back(drop);
        return out;
    }

    // Steps until the effect holds a drop; that drop, or nullptr after `limit` steps.
    static game::SkillBullet* first_drop(game::AreaRainEffect& effect, engine::SceneTree& tree, int limit = 120) {
        for (int i = 0; i < limit; ++i) {
            tree.step_physics(1);
            if (const auto found = drops(effect); !found.empty()) return found.front();
        }
        return nullptr;
    }
};

struct Rain {
    SkillId id;
    double life_time;
    double damage;  // the record's damage for a hero of damage 40
};
const Rain RAINS[] = {{FLAMING_METEOR, 1.0, 10}, {ICE_GROUND, 2.0, 8}};

TEST_F(RainEffectsTest, AreaPointsAreWholeNumbersWithinTheScaledWidthAndTheTextureHeight) {
    ASSERT_TRUE(started);
    for (const Rain& rain : RAINS) {
        SCOPED_TRACE(rain.id);
        auto* effect = cast<game::AreaRainEffect>(skill(rain.id));
        ASSERT_NE(effect, nullptr);
        double max_x = 0, max_y = 0;
        for (int i = 0; i < 400; ++i) {
            const engine::Vec2 p = effect->random_point();
            ASSERT_EQ(p.x, std::floor(p.x));
            ASSERT_EQ(p.y, std::floor(p.y));
            ASSERT_GE(p.x, 0);
            ASSERT_GE(p.y, 0);
            ASSERT_LE(p.x, 128 * 6);  // the prefab's area: a 128 picture at scale 6
            ASSERT_LE(p.y, 128);      // the height is not scaled
            max_x = std::max(max_x, p.x);
            max_y = std::max(max_y, p.y);
        }
        EXPECT_GT(max_x, 128 * 5);
        EXPECT_GT(max_y, 100);
    }
}

TEST_F(RainEffectsTest, EveryTickDropsOneProjectileThatFallsAndGoesOnTime) {
    ASSERT_TRUE(started);
    for (const Rain& rain : RAINS) {
        SCOPED_TRACE(rain.id);
        const auto rain_skill = skill(rain.id);
        auto* effect = cast<game::AreaRainEffect>(rain_skill);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->get_global_position(), hero->get_global_position());
        auto* timer = effect->get_node_as<engine::Timer>("Timer");
        ASSERT_NE(timer, nullptr);
        const int period = static_cast<int>(std::lround(timer->get_wait_time() * STEPS_PER_SECOND));

        game::SkillBullet* drop = first_drop(*effect, *tree);
        ASSERT_NE(drop, nullptr);
        EXPECT_EQ(drop->get_velocity(), (engine::Vec2{500, 1000}));
        ASSERT_NE(drop->get_damage_data(), nullptr);
        EXPECT_NEAR(drop->get_damage_data()->damage(), rain.damage, 1e-9);
        engine::WeakRef<game::SkillBullet> first(drop);
        step(period);
        EXPECT_EQ(drops(*effect).size(), 2u);  // one more per tick

        // The drop joined during the timers' turn of its first frame, which already counts towards its time.
        const int life = static_cast<int>(std::lround(rain.life_time * STEPS_PER_SECOND));
        step(life - 2 - period);
        EXPECT_TRUE(first.valid());
        step();
        EXPECT_FALSE(first.valid());

        effect->timeout();  // the effect goes with every drop
        step();
        EXPECT_TRUE(rain_skill->running_scenes().empty());
    }
}

TEST_F(RainEffectsTest, MeteorCarriesItsFireValueAndReallyHurts) {
    ASSERT_TRUE(started);
    auto* effect = cast<game::FlamingMeteor>(skill(FLAMING_METEOR));
    ASSERT_NE(effect, nullptr);
    auto* meteor = dynamic_cast<game::FlamingMeteorBullet*>(first_drop(*effect, *tree));
    ASSERT_NE(meteor, nullptr);
    effect->get_node_as<engine::Timer>("Timer")->stop();  // this one meteor only
    EXPECT_NEAR(meteor->get_hit_box()->get_damage(), 2 * 0.1, 1e-9);
    // The hero's own fire, as in its swing, and the meteor's tenth of it on top.
    EXPECT_NEAR(meteor->get_damage_data()->fire_damage(), 2 + 2 * 0.1, 1e-9);

    Fighter* enemy = add_enemy("Enemy", meteor->get_global_position() + engine::Vec2{100, 400});
    seconds(0.6);
    EXPECT_NEAR(1000 - enemy->output_data()->hp(), (1 + 2.2) * 10, 1e-9);  // the rule counts the fire value
}

TEST_F(RainEffectsTest, IceBallCarriesFrostAndAPhysicalPart) {
    ASSERT_TRUE(started);
    auto* effect = cast<game::IceGround>(skill(ICE_GROUND));
    ASSERT_NE(effect, nullptr);
    auto* ball = dynamic_cast<game::IceBall*>(first_drop(*effect, *tree));
    ASSERT_NE(ball, nullptr);
    effect->get_node_as<engine::Timer>("Timer")->stop();  // this one ball only
    EXPECT_NEAR(ball->get_damage_data()->frost_damage(), 3 * 0.1, 1e-9);

    Fighter* enemy = add_enemy("Enemy", ball->get_global_position() + engine::Vec2{100, 400});
    seconds(0.6);
    EXPECT_NEAR(1000 - enemy->output_data()->hp(), (1 + 2) * 8, 1e-9);  // a fifth of a swing, the hero's fire in it
}

}  // namespace
}  // namespace ability_test
