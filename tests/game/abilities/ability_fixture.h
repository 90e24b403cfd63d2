// The skill tests' field: the combat tests' world (services over the built data folder, fighters to hit) with
// the game state started on the real tables, the skill classes registered and a hero: a Player with its buff
// manager and camera, whose stats a test sets. Skills are the real rows of the skill table, activated as the
// hero's loadout would.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/camera_2d.h"
#include "engine/scene/node_classes.h"
#include "game/characters/player.h"
#include "game/combat/combat_fixture.h"
#include "game/combat/combat_layers.h"
#include "game/global/master.h"
#include "game/tessel/ability_scene.h"
#include "game/tessel/tessel_ability.h"
#include "game/tessel/tessel_buff_manager.h"

namespace ability_test {

using combat_test::Fighter;

constexpr int STEPS_PER_SECOND = 60;

// Skill ids of the skill table.
enum SkillId : std::int64_t {
    FIRE_BALL_1 = 4001,
    RUSH = 4002,
    HEALTH_POTION = 4003,
    ICE_SHOT = 4004,
    CAST_ON_CRITICAL = 4005,
    WHIRL_WIND = 4006,
    FIRE_RING = 4007,
    GOLD_SHIELD = 4008,
    BLOOD_DANCE = 4009,
    LIGHT_RUSH = 4010,
    FLAMING_METEOR = 4011,
    ICE_GROUND = 4012,
};

class AbilityTest : public combat_test::CombatTest {
protected:
    AbilityTest() {
        std::string error;
        started = master().start(ASCEND_RES_DIR, &services.get<game::LeaderboardClient>(), {}, error);
        EXPECT_TRUE(started) << error;

        auto player = std::make_unique<game::Player>();
        player->set_name("Player");
        player->set_position({1000, 1000});
        auto manager = std::make_unique<game::TesselBuffManager>("TesselBuffManager");
        // The hero starts with full health, so its stats are there before it enters the field. Plenty of magic
        // for every cost, no critical hits, no attributes unless a test gives them.
        game::CharacterData& d = *manager->compute_data();
        d.set_is_player(true);
        d.set_max_hp(1000);
        d.set_max_magic(100000);
        d.set_speed(900);
        d.set_damage(10);
        d.set_critical_rate(-1);
        player->add_child(std::move(manager));
        auto camera = std::make_unique<engine::Camera2D>("Camera2D");
        camera->set_zoom(game::Player::NORMAL_ZOOM);
        player->add_child(std::move(camera));
        hero = world->add_child(std::move(player));
    }

    game::Master& master() { return services.get<game::Master>(); }

    // Edits the hero's base record and recomputes.
    template <class Edit>
    void set_hero_stats(Edit edit) {
        edit(*hero->get_compute_data());
        hero->compute();
    }
    game::CharacterData& hero_output() { return *hero->get_output_data(); }

    game::TesselAbilityPtr skill(std::int64_t id) {
        game::TesselAbilityPtr ability = master().get_ability_by_id(id);
        EXPECT_NE(ability, nullptr) << id;
        return ability;
    }

    // Activates the skill as the hero's loadout would; the effect it placed (nullptr when refused).
    template <class Effect = game::AbilityScene>
    Effect* cast(const game::TesselAbilityPtr& ability) {
        if (!ability || !ability->active(*hero, hero_output())) return nullptr;
        const auto scenes = ability->running_scenes();
        return scenes.empty() ? nullptr : dynamic_cast<Effect*>(scenes.back());
    }

    // An enemy as the hit path and the splash see it, shaped like the enemy prefab: a body circle of 28 at its
    // feet on the enemy body layer and a hurt box standing on them (110 × 280) that hit boxes find unless
    // `hurt_box` is off; in the group "Enemy" (a target for the hero) when `targetable`.
    Fighter* add_enemy(const std::string& name, engine::Vec2 at, bool hurt_box = true, bool targetable = false) {
        Fighter* enemy = add_fighter(name, at, false);
        enemy->set_collision_layer(game::combat_layers::bit(game::combat_layers::ENEMY_BODY));
        combat_test::add_circle(*enemy, 28);
        auto* standing = enemy->hurt_box->get_node_as<engine::CollisionShape2D>("Shape");
        standing->set_shape("rectangle");
        standing->set_size({110, 280});
        standing->set_position({0, -140});
        if (!hurt_box) enemy->hurt_box->set_collision_layer(0);  // no hit box finds it
        if (targetable) enemy->add_to_group(game::Player::ENEMY_GROUP);
        return enemy;
    }

    void seconds(double s) { step(static_cast<int>(s * STEPS_PER_SECOND + 0.5)); }

    bool started = false;
    game::Player* hero = nullptr;
};

}  // namespace ability_test
