// The combat tests' world: a headless game's services with the combat classes registered, a field node as the
// world, and fighters (a body carrying an output record, a hurt box and a buff manager) to hit.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/physics/character_body_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/scene/node_classes.h"
#include "engine/scene/scene_tree.h"
#include "game/combat/hit_box_component.h"
#include "game/combat/hurt_box_component.h"
#include "game/global/game_services.h"
#include "game/global/master.h"
#include "game/resources/character_data.h"
#include "game/tessel/tessel_buff_manager.h"
#include "support/temp_dir.h"
#include "support/test_game_config.h"

namespace combat_test {

// A character as the hit path sees it: a body whose `output_data` is its manager's output record.
class Fighter : public engine::CharacterBody2D {
public:
    Fighter() { manager = add_child(std::make_unique<game::TesselBuffManager>("Manager")); }

    static const engine::ClassInfo& static_class_info() {
        static const engine::ClassInfo info = [] {
            engine::ClassInfo i("Fighter", &engine::CharacterBody2D::static_class_info());
            i.property("output_data", &Fighter::output_data, &Fighter::set_output_data);
            return i;
        }();
        return info;
    }
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    const game::CharacterDataPtr& output_data() const { return manager->output_data(); }
    void set_output_data(const game::CharacterDataPtr& data) { manager->set_output_data(data); }

    game::TesselBuffManager* manager = nullptr;
    game::HurtBoxComponent* hurt_box = nullptr;
};

inline engine::CollisionShape2D* add_circle(engine::Node& parent, double radius) {
    auto shape = std::make_unique<engine::CollisionShape2D>("Shape");
    shape->set_radius(radius);
    return parent.add_child(std::move(shape));
}

// Strength, agility and wisdom 0 give the damage rule a root of 1: a hit deals `damage` (no critical).
inline game::CharacterDataPtr attacker(double damage, double critical_rate = -1, double critical_damage = 0) {
    auto d = std::make_shared<game::CharacterData>();
    d->set_damage(damage);
    d->set_critical_rate(critical_rate);
    d->set_critical_damage(critical_damage);
    return d;
}

class CombatTest : public ::testing::Test {
protected:
    CombatTest() {
        engine::set_log_quiet(true);
        game::install_game_services(services, test_support::test_game_config(saves.path(), 7));
        tree = &services.get<engine::SceneTree>();
        world = tree->get_root()->add_child(std::make_unique<engine::Node2D>("World"));
        services.get<game::Master>().world = world;
    }
    ~CombatTest() override { engine::set_log_quiet(false); }

    // A fighter at `at` with `hp` and a hurt box of radius 20 on the given side.
    Fighter* add_fighter(const std::string& name, engine::Vec2 at, bool player_side, double hp = 1000) {
        auto fighter = std::make_unique<Fighter>();
        fighter->set_name(name);
        fighter->set_position(at);
        fighter->set_collision_layer(0);
        fighter->set_collision_mask(0);
        auto data = fighter->manager->compute_data();
        data->set_level(1);
        data->set_max_hp(hp);
        fighter->manager->compute();
        fighter->output_data()->set_hp(hp);  // a computation carries the live hp over, 0 on a fresh manager
        auto box = std::make_unique<game::HurtBoxComponent>();
        box->set_name("HurtBox");
        box->set_is_player_hitbox(player_side);
        add_circle(*box, 20);
        fighter->hurt_box = fighter->add_child(std::move(box));
        return world->add_child(std::move(fighter));
    }

    // A hit box of radius 10 at `at`, attacking with `data`.
    game::HitBoxComponent* add_hit_box(engine::Vec2 at, bool player_side, game::CharacterDataPtr data) {
        auto box = std::make_unique<game::HitBoxComponent>();
        box->set_name("HitBox");
        box->set_position(at);
        box->set_is_player_hitbox(player_side);
        box->set_damage_data(std::move(data));
        add_circle(*box, 10);
        return world->add_child(std::move(box));
    }

    void step(int steps = 1) { tree->step_physics(steps); }

    test_support::TempDir saves;
    engine::Services services;
    engine::SceneTree* tree = nullptr;
    engine::Node2D* world = nullptr;
    engine::Object listener;  // owns the tests' signal handlers
};

}  // namespace combat_test
