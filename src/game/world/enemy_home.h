// EnemyHome: the spawner of the battle field. It keeps the number of live enemies between a minimum and a maximum
// that grow with the stage and the hero's level-ups, counts kills towards the stage quota (or, in the tower,
// towards the next floor) and builds the dungeon enemy the world asks for. Every enemy on the field is its child.
// Owned by the world scene; its two timers, `Timer` (empty-field check) and `SpwanTimer` (top-up pacing), are
// children from the scene, with their periods there.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/node2d.h"
#include "engine/scene/timer.h"
#include "engine/scene/wait.h"
#include "game/data/rows.h"
#include "game/resources/character_data.h"

namespace game {

class EventBus;

class EnemyHome : public engine::Node2D {
public:
    // Run once when the dungeon enemy dies.
    using RewardAction = std::function<void()>;

    static constexpr std::int64_t MAX_ENEMY_LIMIT = 25;
    static constexpr std::int64_t KILLS_PER_MIN_ENEMY = 30;
    static constexpr const char* MIN_ENEMY_COUNT_KEY = "enemy_home_min_enemy_count";
    static constexpr const char* ENEMY_GROUP = "Enemy";
    static constexpr const char* BOSS_TIP = "BOSS 来袭！";

    EnemyHome() = default;

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    std::int64_t get_max_enemy_count() const { return max_enemy_count_; }
    // Stores min(25, value).
    void set_max_enemy_count(std::int64_t value);
    std::int64_t get_min_enemy_count() const { return min_enemy_count_; }
    // Stores min(max_enemy_count, value) and writes what it stored to the save store, changed or not.
    void set_min_enemy_count(std::int64_t value);

    std::int64_t killed_enemys = 0;
    std::int64_t need_killed_enemys = KILLS_PER_MIN_ENEMY;
    std::int64_t current_tower_all_enemy_count = 0;     // total kills since the climb began that clear this floor
    std::int64_t current_tower_killed_enemy_count = 0;  // kills since the climb began

    // Enemies on the field: the members of the group "Enemy", those leaving at the end of this frame included,
    // and the spawns joining at its end (so that several spawns of one frame never pass the maximum together).
    std::int64_t enemy_count() const;
    bool is_full() const { return enemy_count() >= max_enemy_count_; }

    // A plain enemy with the prefab's own stats; `send_signal_on_ready` announces it as the field's first.
    void spawn_a_enemy(bool send_signal_on_ready = false);
    // An enemy of the enemy table, by its id.
    void spawn_a_enemy_by_id(std::int64_t id);
    // The dungeon enemy of the dungeon-enemy table, also on a full field. A level other than -1 becomes its
    // record's level. `reward` runs when it dies, after boss_dead for a boss.
    void spawn_a_special_enemy(RewardAction reward, std::int64_t id, bool is_boss = false, std::int64_t level = -1);
    // Removes every enemy at the end of the frame, without a death: nothing is counted, gained or dropped.
    void kill_all_enemy();
    // The kills since the climb began that clear the current floor.
    void update_tower_enemys();
    // One spawn, or a paced top-up to the minimum, as the field's count and the place ask.
    void gen_a_enemy();
    // `count` paced spawns in a row; each waits for the pacing timer, which every start restarts for all.
    void after_spawn_enemys(std::int64_t count);
    // A point of the spawn area bounded by the revive point's markers (global).
    engine::Vec2 get_random_pos() const;

    // The stats records of a table enemy at a stage (its health grown by the stage, stage_growth.h) and of a
    // dungeon enemy (maximum health before health).
    static CharacterDataPtr enemy_data(const Schema::Enemys& row, std::int64_t stage);
    static CharacterDataPtr enemy_data(const Schema::DungeonEnemy& row);

    engine::Timer* get_check_timer() const { return check_timer_.get(); }
    engine::Timer* get_spwan_timer() const { return spwan_timer_.get(); }

    void ready() override;

private:
    void connect_events(EventBus& bus);
    void count_kill();
    void on_check_timeout();
    void clear_tower_counters();
    engine::Task top_up(std::int64_t count);
    std::int64_t random_enemy_id() const;
    // Places the enemy in the spawn area, adds it at the end of the frame and makes the hero re-target.
    void join_field(std::unique_ptr<engine::Node> enemy);
    static void retarget_player();

    std::int64_t max_enemy_count_ = MAX_ENEMY_LIMIT;
    std::int64_t min_enemy_count_ = 1;
    engine::WeakRef<engine::Timer> check_timer_;
    engine::WeakRef<engine::Timer> spwan_timer_;
    std::vector<engine::WeakRef<engine::Node>> joining_;  // spawned, not yet in the tree
};

}  // namespace game
