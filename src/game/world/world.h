// World: the root of the battle scene. It loads the chosen slot when the scene starts and hands a pending
// ascension to Master, and turns game-wide events into changes of the field: new spawn limits and a new map when
// a stage is completed, weather, a map and a boss on entering a dungeon, the ordinary field again on leaving a
// dungeon or the tower, and the companions when the line-up changes. Owned by the scene tree as the current
// scene; it registers itself as Master.world. Its children (EnemyHome, TheWorld, Wheathers, RelifePoint, the
// hero, ...) come from the scene file "Scene/World".
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/variant.h"
#include "engine/scene/node2d.h"
#include "game/global/builder.h"
#include "game/global/game_records.h"
#include "game/records/wheather_data.h"

namespace game {

class EnemyHome;
class EventBus;
class Player;

class World : public engine::Node2D {
public:
    static constexpr std::string_view SCENE = prefabs::WORLD;
    static constexpr const char* MAPS_DIR = "Scene/Perfabs/Maps/GameMap/";
    // The hero carries three formation markers, so at most three companions take the field.
    static constexpr int MAX_FRIENDS = 3;

    World() = default;

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // When on, the save timer flushes the store periodically.
    bool get_save() const { return save_; }
    void set_save(bool on) { save_ = on; }

    EnemyHome* get_enemy_home() const { return enemy_home_.get(); }
    engine::Node* get_the_world() const { return the_world_.get(); }
    engine::Node* get_wheathers() const { return wheathers_.get(); }
    // The map every climb of the tower uses, drawn once when the world started.
    const std::string& get_tower_map() const { return tower_map_; }

    // Every current map goes at the end of the frame and the new one joins then; a prefab that does not exist
    // leaves the current map in place.
    void change_map(const std::string& scene_name);
    void change_wheather(const WheatherDataPtr& data);
    // Every weather effect undoes itself and goes; the hero searches afresh (IDLE, or DEAD while it is dead).
    void recovery_wheather();
    // A companion of `data` following `point`, joining the world at the end of the frame beside the hero.
    void spawn_a_friend_by_data(const FriendDataPtr& data, engine::Node2D* point);
    // New spawn limits from the stage level (minimum first, both through the spawner's clamping setters), then
    // a new map.
    void completed_level();

    void ready() override;

private:
    void connect_events(EventBus& bus);
    void on_enter_dungeon(const DungeonDataPtr& dungeon);
    // exit_dungeon and exit_tower: the ordinary field again.
    void back_to_the_field();
    void on_changed_friends(const engine::MapPtr& line_up);
    std::string random_map_name() const;
    Player* get_player() const;

    bool save_ = false;
    std::string tower_map_;
    engine::WeakRef<EnemyHome> enemy_home_;
    engine::WeakRef<engine::Node> the_world_;
    engine::WeakRef<engine::Node> wheathers_;
    // The map that joins at the end of this frame; a second change in the same frame replaces it.
    std::unique_ptr<engine::Node> pending_map_;
};

}  // namespace game
