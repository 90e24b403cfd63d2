// The field tests' game: a headless game's services over the built resources with Master started on the real
// tables and the battle-field classes registered, a world node with a revive point at the field's centre, the
// real hero from its prefab, and the sounds played recorded.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/scene/node_classes.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "game/characters/player.h"
#include "game/global/event_bus.h"
#include "game/global/game_services.h"
#include "game/global/master.h"
#include "game/global/sound_manager.h"
#include "game/rewards/master_fixture.h"
#include "support/game_fixture.h"

namespace field_test {

inline constexpr const char* PLAYER_SCENE = "Scene/Perfabs/PlayabelCharacter/Player";
inline constexpr const char* WHEATHER_DIR = "Scene/Perfabs/Wheathers/";
inline constexpr const char* MAP_DIR = "Scene/Perfabs/Maps/GameMap/";
// The field's frame: the walkable rectangle, the revive point and the spawn area's corners.
inline constexpr double FIELD_WIDTH = 3240;
inline constexpr double FIELD_HEIGHT = 5760;
inline constexpr engine::Vec2 REVIVE_POINT{1620, 2880};
inline constexpr engine::Vec2 SPAWN_CORNERS[] = {{400, 600}, {400, 5160}, {2840, 5160}, {2840, 600}};

class FieldTest : public ::testing::Test, protected test_support::GameFixture {
protected:
    FieldTest() {
        world = tree->get_root()->add_child(std::make_unique<engine::Node2D>("World"));
        master->world = world;
        auto point = std::make_unique<engine::Node2D>("RelifePoint");
        point->set_position(REVIVE_POINT);
        master->relife_point = world->add_child(std::move(point));
        wheathers = world->add_child(std::make_unique<engine::Node>("Wheathers"));
        bus->player_dead.connect(listener, [this] { ++player_dead; });
        bus->player_relife.connect(listener, [this] { ++player_relife; });
    }

    std::unique_ptr<engine::Node> load(const std::string& path) {
        auto node = services.get<engine::SceneLoader>().instantiate(path);
        EXPECT_NE(node, nullptr) << path;
        return node;
    }

    // The hero from its prefab at `at`, past its first physics step (IDLE, no enemy to look for).
    game::Player* add_hero(engine::Vec2 at = REVIVE_POINT) {
        auto node = load(PLAYER_SCENE);
        auto* hero = dynamic_cast<game::Player*>(node.get());
        if (!hero) {
            ADD_FAILURE() << "the hero's prefab holds no Player";
            return nullptr;
        }
        hero->set_position(at);
        world->add_child(std::move(node));
        frames(2);
        return hero;
    }

    // A weather effect from its prefab, placed under the weather container; optionally with its timers'
    // periods changed before it arrives.
    template <class W>
    W* add_wheather(const std::string& scene_name) {
        auto node = load(WHEATHER_DIR + scene_name);
        auto* effect = dynamic_cast<W*>(node.get());
        if (!effect) {
            ADD_FAILURE() << scene_name << " is not the expected weather class";
            return nullptr;
        }
        wheathers->add_child(std::move(node));
        return effect;
    }

    // Game seconds as whole frames of 1/60 s.
    void seconds(double s) { frames(static_cast<int>(std::lround(s * 60))); }

    // Whether the sound of this logical path was played (through the index onto its file).
    bool was_played(std::string_view path) const {
        const std::string file = services.get<game::SoundManager>().file_for(path);
        if (file.empty()) return false;
        for (const auto& p : played)
            if (p.file == file) return true;
        return false;
    }

    engine::Node2D* world = nullptr;
    engine::Node* wheathers = nullptr;
    engine::Object listener;  // owns the tests' signal handlers
    int player_dead = 0;
    int player_relife = 0;
};

}  // namespace field_test
