// The companion tests' field: the combat tests' world with the companion classes registered, enemy stand-ins
// (bodies in the group "Enemy" with an enemy-side hurt box, an output record and a `marker`), a hero stand-in
// carrying the formation markers FriendsPos/Pos1..3, and companions built from the BaseFriend prefab.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/animation_player.h"
#include "engine/physics/collision_shape_2d.h"
#include "game/characters/friend.h"
#include "game/combat/combat_fixture.h"
#include "game/combat/combat_layers.h"
#include "game/global/builder.h"
#include "game/tessel/tessel_buff_manager.h"

namespace friend_test {

using combat_test::Fighter;
using game::Friend;
using STATE = game::Friend::STATE;

constexpr int STEPS_PER_SECOND = 60;
constexpr double ENEMY_BODY_RADIUS = 28;

// A companion's stats: no strength, agility or wisdom and no crits, so one hit deals `damage`.
inline game::CharacterDataPtr friend_stats(double speed = 900, double damage = 10) {
    auto data = std::make_shared<game::CharacterData>();
    data->set_max_hp(500);
    data->set_hp(500);
    data->set_speed(speed);
    data->set_damage(damage);
    data->set_critical_rate(-1);
    data->set_vision(650);
    data->set_atk_range(130);
    return data;
}

class FriendTest : public combat_test::CombatTest {
protected:
    // An enemy stand-in at `at`, shaped like the game's enemies: a body circle on the enemy layer, a hurt box
    // over its height, and its marker (where attackers walk to) 100 to its right.
    Fighter* add_enemy(const std::string& name, engine::Vec2 at, double hp = 1000) {
        Fighter* enemy = add_fighter(name, at, false, hp);
        enemy->set_collision_layer(game::combat_layers::bit(game::combat_layers::ENEMY_BODY));
        combat_test::add_circle(*enemy, ENEMY_BODY_RADIUS);
        for (engine::Node* child : enemy->hurt_box->get_children())
            if (auto* shape = dynamic_cast<engine::CollisionShape2D*>(child)) {
                shape->set_shape_kind(engine::ShapeKind::RECTANGLE);
                shape->set_size({110, 280});
                shape->set_position({0, -140});
            }
        auto* marker = enemy->add_child(std::make_unique<engine::Node2D>("marker"));
        marker->set_position({100, 0});
        enemy->add_to_group("Enemy");
        return enemy;
    }

    // The hero stand-in at `at` with three formation markers, registered as Master.player.
    engine::Node2D* add_hero(engine::Vec2 at) {
        auto hero = std::make_unique<engine::Node2D>("Player");
        hero->set_position(at);
        auto* positions = hero->add_child(std::make_unique<engine::Node2D>("FriendsPos"));
        for (int i = 1; i <= 3; ++i) {
            auto* pos = positions->add_child(std::make_unique<engine::Node2D>("Pos" + std::to_string(i)));
            pos->set_position({-150.0 * i, 100});
        }
        engine::Node2D* added = world->add_child(std::move(hero));
        services.get<game::Master>().player = added;
        return added;
    }
    static engine::Node2D* formation_point(engine::Node2D* hero, int index = 1) {
        return hero->get_node_as<engine::Node2D>("FriendsPos/Pos" + std::to_string(index));
    }

    // A companion as the world makes one: built, dressed, handed its point and stats, then added and placed.
    Friend* add_friend(const std::string& skin, engine::Vec2 at, engine::Node2D* point = nullptr,
                       game::CharacterDataPtr data = friend_stats()) {
        std::unique_ptr<engine::Node> built = services.get<game::Builder>().build_a_friend();
        auto* made = dynamic_cast<Friend*>(built.get());
        EXPECT_NE(made, nullptr) << "BaseFriend is not a Friend";
        if (!made) return nullptr;
        made->set_skin_name(skin);
        made->set_target_player_point(point);
        made->set_data(data);
        built.release();
        Friend* companion = world->add_child(std::unique_ptr<Friend>(made));
        companion->set_position(at);
        return companion;
    }

    static bool facing_right(const Friend& companion) {
        return companion.get_node_as<engine::Node2D>("Display")->get_scale().x > 0;
    }
    static std::string current_clip(const Friend& companion) {
        const engine::AnimationPlayer* player = companion.get_animation_player();
        return player ? player->get_current_animation() : std::string();
    }
    static bool hurt_box_disabled(const Friend& companion) {
        for (engine::Node* child : companion.get_hurt_box()->get_children())
            if (auto* shape = dynamic_cast<engine::CollisionShape2D*>(child)) return shape->is_disabled();
        return false;
    }
    static double distance(const engine::Node2D& a, const engine::Node2D& b) {
        return (a.get_global_position() - b.get_global_position()).length();
    }
};

}  // namespace friend_test
