// The world tests' game: a headless game's services over the built resources (every node class registered) with
// Master started on the real tables, and the world scene started from its file (optionally
// without some of its children). Records the bus events the world and the spawner raise and the sounds played.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "game/characters/enemy.h"
#include "game/global/event_bus.h"
#include "game/global/game_services.h"
#include "game/global/master.h"
#include "game/global/sound_manager.h"
#include "game/global/tessel_saver.h"
#include "game/rewards/master_fixture.h"
#include "game/world/enemy_home.h"
#include "game/world/world.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace world_test {

// The names of the events raised, in order, for the signals the field's flow goes through.
class EventLog : public engine::Object {
public:
    explicit EventLog(game::EventBus& bus) {
        watch(bus.completed_level, "completed_level");
        watch(bus.update_ui, "update_ui");
        watch(bus.load_save, "load_save");
        watch(bus.save, "save");
        watch(bus.boss_dead, "boss_dead");
        watch(bus.enter_dungeon_and_success, "enter_dungeon_and_success");
        watch(bus.exit_dungeon, "exit_dungeon");
        watch(bus.go_to_next_tower_level, "go_to_next_tower_level");
        watch(bus.kill_all_friend, "kill_all_friend");
        bus.new_tips.connect(*this, [this](const std::string& tip) { tips.push_back(tip); });
        bus.boss_appear.connect(*this, [this](const game::CharacterDataPtr& data) { boss_records.push_back(data); });
    }

    int count(std::string_view name) const {
        int n = 0;
        for (const auto& e : events) n += e == name;
        return n;
    }

    std::vector<std::string> events;
    std::vector<std::string> tips;
    std::vector<game::CharacterDataPtr> boss_records;

private:
    void watch(engine::Sink<>& signal, std::string name) {
        signal.connect(*this, [this, name] { events.push_back(name); });
    }
};

class WorldTest : public ::testing::Test, protected test_support::GameFixture {
protected:
    WorldTest() {
        sound = &services.get<game::SoundManager>();
        log = std::make_unique<EventLog>(*bus);
    }

    // The world scene from its file, started at once; the children named in `without` are left out (the hero,
    // where a test wants the spawner and the field to itself).
    game::World* start_world(std::initializer_list<std::string_view> without = {"Player", "Hud"}) {
        auto scene = services.get<engine::SceneLoader>().instantiate(game::World::SCENE);
        if (!scene) {
            ADD_FAILURE() << "no world scene";
            return nullptr;
        }
        for (std::string_view name : without)
            if (engine::Node* child = scene->get_node(name)) scene->remove_child(child);
        world = dynamic_cast<game::World*>(scene.get());
        EXPECT_NE(world, nullptr);
        tree->get_root()->add_child(std::move(scene));
        home = world ? world->get_enemy_home() : nullptr;
        return world;
    }

    // Members of the group "Enemy" that are no enemies, where only the count matters.
    void add_stand_ins(int count) {
        for (int i = 0; i < count; ++i) {
            auto node = std::make_unique<engine::Node2D>("StandIn");
            node->add_to_group(game::EnemyHome::ENEMY_GROUP);
            home->add_child(std::move(node));
        }
    }

    // The spawner's real enemies (stand-ins excluded).
    std::vector<game::Enemy*> enemies() const {
        std::vector<game::Enemy*> out;
        for (engine::Node* child : home->get_children())
            if (auto* e = dynamic_cast<game::Enemy*>(child)) out.push_back(e);
        return out;
    }

    // The scene path of the map TheWorld holds; empty when it holds none or more than one.
    std::string current_map() const {
        const auto maps = world->get_the_world()->get_children();
        return maps.size() == 1 ? maps.front()->get_scene_file_path() : std::string();
    }

    std::string music_file(std::string_view key) const { return sound->file_for(game::Const::SOUNDS.get(key)); }
    const std::string& wanted_music() const { return sound->audio().music().wanted(); }

    game::SoundManager* sound = nullptr;
    std::unique_ptr<EventLog> log;
    game::World* world = nullptr;
    game::EnemyHome* home = nullptr;
};

}  // namespace world_test
