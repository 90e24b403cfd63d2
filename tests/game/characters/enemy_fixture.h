// The enemy tests' field: a headless game's services with the game's tables loaded, the combat and enemy classes
// registered, a field node as the world, a hero stand-in (a body on the hero's layer in the group "Player" with a
// player-side hurt box over its height, an output record and a `marker` 80 to its left) registered as Master.player,
// and enemies built from the Enemy prefab as the spawner builds them. Sounds are recorded instead of played.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_player.h"
#include "engine/audio/audio_backend.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/scene/node_classes.h"
#include "engine/scene/scene_tree.h"
#include "game/characters/enemy.h"
#include "game/combat/combat_fixture.h"
#include "game/combat/combat_layers.h"
#include "game/global/builder.h"
#include "game/global/event_bus.h"
#include "game/global/game_services.h"
#include "game/global/master.h"
#include "game/leaderboard/leaderboard_client.h"
#include "game/resources/character_data.h"
#include "game/tessel/tessel_buff_manager.h"
#include "support/temp_dir.h"
#include "support/test_game_config.h"

namespace enemy_test {

using combat_test::Fighter;
using game::Enemy;
using STATE = game::Enemy::STATE;

constexpr int STEPS_PER_SECOND = 60;

// Files the sound manager was asked to play.
class RecordingAudio : public engine::AudioBackend {
public:
    explicit RecordingAudio(std::vector<std::string>& played) : played_(played) {}
    bool play_sound(const std::string& file, std::string_view, double) override {
        played_.push_back(file);
        return true;
    }
    void set_bus_gain(std::string_view, double) override {}
    bool start_music(const std::string&, double) override { return true; }
    void set_music_gain(double) override {}
    void stop_music() override {}

private:
    std::vector<std::string>& played_;
};

// A table enemy's record, as the spawner builds one from a row (its random affix may still change the stats).
inline game::CharacterDataPtr enemy_stats(std::int64_t level = 1, double damage = 5) {
    auto data = std::make_shared<game::CharacterData>();
    data->set_level(level);
    data->set_max_hp(40);
    data->set_hp(40);
    data->set_damage(damage);
    data->set_critical_rate(-1);
    data->set_speed(200);
    data->set_vision(450);
    data->set_atk_range(120);
    data->set_atk_speed(0.8);
    data->set_name("测试骷髅");
    return data;
}

class EnemyTest : public ::testing::Test {
protected:
    EnemyTest() {
        engine::set_log_quiet(true);
        game::install_game_services(
            services, test_support::test_game_config(saves.path(), 11, std::make_unique<RecordingAudio>(played)));
        std::string error;
        EXPECT_TRUE(master().start(ASCEND_RES_DIR, &services.get<game::LeaderboardClient>(), {}, error)) << error;
        tree = &services.get<engine::SceneTree>();
        world = tree->get_root()->add_child(std::make_unique<engine::Node2D>("World"));
        master().world = world;
    }
    ~EnemyTest() override { engine::set_log_quiet(false); }

    game::Master& master() { return services.get<game::Master>(); }
    // A drop lying at `p`, as a drop records itself.
    void occupy(engine::Vec2 p) {
        master().occupied_positions.modify([p](engine::List& positions) { positions.items.emplace_back(p); });
    }
    game::EventBus& bus() { return services.get<game::EventBus>(); }

    // The hero stand-in at `at` with `level`, registered as Master.player.
    Fighter* add_hero(engine::Vec2 at, std::int64_t level = 1, double hp = 1000) {
        auto hero = std::make_unique<Fighter>();
        hero->set_name("Player");
        hero->set_position(at);
        hero->set_collision_layer(game::combat_layers::bit(game::combat_layers::HERO_BODY));
        hero->set_collision_mask(0);
        combat_test::add_circle(*hero, 30);
        hero->manager->compute_data()->set_max_hp(hp);
        hero->manager->compute();
        hero->output_data()->set_hp(hp);
        hero->output_data()->set_level(level);
        auto box = std::make_unique<game::HurtBoxComponent>();
        box->set_name("HurtBox");
        box->set_is_player_hitbox(true);
        auto* shape = combat_test::add_circle(*box, 45);
        shape->set_shape_kind(engine::ShapeKind::CAPSULE);
        shape->set_height(280);
        shape->set_position({0, -150});
        hero->hurt_box = hero->add_child(std::move(box));
        // In front of a hero facing left: enemies coming from the left stop there and strike.
        hero->add_child(std::make_unique<engine::Node2D>("marker"))->set_position({-80, 0});
        hero->add_to_group("Player");
        Fighter* added = world->add_child(std::move(hero));
        master().player = added;
        return added;
    }

    // An enemy as the spawner makes one: built, given its skin and record, then added at `at`.
    Enemy* add_enemy(engine::Vec2 at, const std::string& skin = "", game::CharacterDataPtr data = enemy_stats(),
                     bool boss = false, bool announce = false) {
        std::unique_ptr<engine::Node> built = services.get<game::Builder>().build_a_enemy();
        auto* made = dynamic_cast<Enemy*>(built.get());
        EXPECT_NE(made, nullptr) << "the Enemy prefab is not an Enemy";
        if (!made) return nullptr;
        made->set_skin_name(skin);
        if (data) made->set_data(data, boss);
        made->set_is_boss(boss);
        made->set_send_signal_on_ready(announce);
        made->set_position(at);
        return static_cast<Enemy*>(world->add_child(std::move(built)));
    }

    void step(int steps = 1) { tree->step_physics(steps); }
    void seconds(double s) { step(static_cast<int>(s * STEPS_PER_SECOND + 0.5)); }

    static std::string current_clip(const Enemy& enemy) {
        const engine::AnimationPlayer* player = enemy.get_character_animation();
        return player ? player->get_current_animation() : std::string();
    }
    static bool facing_right(const Enemy& enemy) { return enemy.get_scale().x > 0; }

    test_support::TempDir saves;
    std::vector<std::string> played;
    engine::Services services;
    engine::SceneTree* tree = nullptr;
    engine::Node2D* world = nullptr;
    engine::Object listener;  // owns the tests' signal handlers
};

}  // namespace enemy_test
