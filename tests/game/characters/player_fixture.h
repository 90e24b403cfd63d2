// The hero tests' field: a headless game's services with the tables loaded and the hero's classes registered, a
// field node as the world, a revive point, the hero built from its prefab, and plain enemies of the tests' own
// making (a body on the enemy layer in the group "Enemy" with an enemy hurt box over its height, an output
// record and a `marker`). Music and sounds are recorded instead of played.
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
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "game/characters/player.h"
#include "game/combat/bullet_component.h"
#include "game/combat/combat_fixture.h"
#include "game/combat/combat_layers.h"
#include "game/combat/hit_box_component.h"
#include "game/combat/hurt_box_component.h"
#include "game/global/event_bus.h"
#include "game/global/game_services.h"
#include "game/global/master.h"
#include "game/global/tessel_saver.h"
#include "game/leaderboard/leaderboard_client.h"
#include "support/temp_dir.h"
#include "support/test_game_config.h"

namespace player_test {

using combat_test::Fighter;
using game::Player;
using STATE = game::Player::STATE;

constexpr int STEPS_PER_SECOND = 60;
constexpr const char* PLAYER_PREFAB = "Scene/Perfabs/PlayabelCharacter/Player";
const engine::Vec2 RELIFE_POINT{1620, 2880};

// Music and sound files the sound manager was asked to play, in order.
class RecordingAudio : public engine::AudioBackend {
public:
    RecordingAudio(std::vector<std::string>& sounds, std::vector<std::string>& music)
        : sounds_(sounds), music_(music) {}
    bool play_sound(const std::string& file, std::string_view, double) override {
        sounds_.push_back(file);
        return true;
    }
    void set_bus_gain(std::string_view, double) override {}
    bool start_music(const std::string& file, double) override {
        music_.push_back(file);
        return true;
    }
    void set_music_gain(double) override {}
    void stop_music() override {}

private:
    std::vector<std::string>& sounds_;
    std::vector<std::string>& music_;
};

// The level-up effect is another part's node class; the prefab needs some class of that name to build.
class LevelUpStandIn : public engine::Node2D {};

class PlayerTest : public ::testing::Test {
protected:
    PlayerTest() {
        engine::set_log_quiet(true);
        game::install_game_services(
            services, test_support::test_game_config(saves.path(), 5, std::make_unique<RecordingAudio>(sounds, music)));
        auto& classes = services.get<engine::NodeClasses>();
        if (!classes.knows("LevelUpAnimation")) classes.add<LevelUpStandIn>("LevelUpAnimation");
        std::string error;
        EXPECT_TRUE(master().start(ASCEND_RES_DIR, &services.get<game::LeaderboardClient>(), {}, error)) << error;
        tree = &services.get<engine::SceneTree>();
        world = tree->get_root()->add_child(std::make_unique<engine::Node2D>("World"));
        master().world = world;
        auto point = std::make_unique<engine::Node2D>("RelifePoint");
        point->set_position(RELIFE_POINT);
        master().relife_point = world->add_child(std::move(point));
    }
    ~PlayerTest() override { engine::set_log_quiet(false); }

    game::Master& master() { return services.get<game::Master>(); }
    game::EventBus& bus() { return services.get<game::EventBus>(); }
    game::TesselSaver& saver() { return services.get<game::TesselSaver>(); }

    // The hero from its prefab at `at`, entered into the field (not yet past its first physics frame).
    Player* add_hero(engine::Vec2 at = {1000, 1000}) {
        std::unique_ptr<engine::Node> built = services.get<engine::SceneLoader>().instantiate(PLAYER_PREFAB);
        EXPECT_NE(dynamic_cast<Player*>(built.get()), nullptr) << "the hero prefab is not a Player";
        if (!dynamic_cast<Player*>(built.get())) return nullptr;
        static_cast<Player*>(built.get())->set_position(at);
        return static_cast<Player*>(world->add_child(std::move(built)));
    }

    // A hero that has started fighting: past its first physics frame.
    Player* started_hero(engine::Vec2 at = {1000, 1000}) {
        Player* hero = add_hero(at);
        step();
        return hero;
    }

    // A plain enemy at `at`: body circle on the enemy layer, hurt box 110 × 280 over its height, and its marker a
    // stride in front (`marker_x`; the real enemies put it 100 ahead).
    Fighter* add_enemy(engine::Vec2 at, double hp = 100000, double marker_x = 100) {
        auto enemy = std::make_unique<Fighter>();
        enemy->set_name("Enemy");
        enemy->set_position(at);
        enemy->set_collision_layer(game::combat_layers::bit(game::combat_layers::ENEMY_BODY));
        enemy->set_collision_mask(0);
        combat_test::add_circle(*enemy, 28);
        auto data = enemy->manager->compute_data();
        data->set_max_hp(hp);
        enemy->manager->compute();
        enemy->output_data()->set_hp(hp);
        auto box = std::make_unique<game::HurtBoxComponent>();
        box->set_name("HurtBox");
        box->set_is_player_hitbox(false);
        auto* shape = combat_test::add_circle(*box, 0);
        shape->set_shape_kind(engine::ShapeKind::RECTANGLE);
        shape->set_size({110, 280});
        shape->set_position({0, -140});
        enemy->hurt_box = enemy->add_child(std::move(box));
        auto marker = std::make_unique<engine::Node2D>("marker");
        marker->set_position({marker_x, 0});
        enemy->add_child(std::move(marker));
        enemy->add_to_group("Enemy");
        return world->add_child(std::move(enemy));
    }

    static game::HitBoxComponent* melee_box(Player& hero) {
        return hero.get_node_as<game::HitBoxComponent>("Display/Body/Weapon/HitBoxComponent");
    }
    static game::HurtBoxComponent* hurt_box(Player& hero) {
        return hero.get_node_as<game::HurtBoxComponent>("HurtBoxComponent");
    }
    static bool hurt_box_enabled(Player& hero) {
        auto* shape = hero.get_node_as<engine::CollisionShape2D>("HurtBoxComponent/Shape");
        return shape && !shape->is_disabled();
    }
    static std::string current_clip(Player& hero) {
        auto* player = hero.get_node_as<engine::AnimationPlayer>("Display/AnimationPlayer");
        return player ? player->get_current_animation() : std::string();
    }

    // Counts every arrow that joins the field while stepping.
    struct ArrowCounter {
        std::vector<engine::WeakRef<engine::Node>> seen;
        int count = 0;
        void look(engine::Node& world) {
            for (engine::Node* child : world.get_children()) {
                if (!dynamic_cast<game::BulletComponent*>(child)) continue;
                bool known = false;
                for (const auto& s : seen) known = known || s.get() == child;
                if (!known) {
                    seen.emplace_back(child);
                    ++count;
                }
            }
        }
    };

    void step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            tree->step_physics(1);
            arrows.look(*world);
        }
    }
    void seconds(double s) { step(static_cast<int>(s * STEPS_PER_SECOND + 0.5)); }

    // Steps until `done` holds, at most `limit` seconds; false when it never did.
    template <class Done>
    bool step_until(Done done, double limit) {
        for (int i = 0; i < static_cast<int>(limit * STEPS_PER_SECOND); ++i) {
            if (done()) return true;
            step();
        }
        return done();
    }

    test_support::TempDir saves;
    std::vector<std::string> sounds;
    std::vector<std::string> music;
    engine::Services services;
    engine::SceneTree* tree = nullptr;
    engine::Node2D* world = nullptr;
    ArrowCounter arrows;
    engine::Object listener;  // owns the tests' signal handlers
};

}  // namespace player_test
