/*
 * Keeps the field stocked with enemies and counts the kills that finish a stage or a tower floor.
 * ready() wires the event bus; each enemy_die first refills through gen_a_enemy() and then goes to
 * count_kill(), which emits the event for the next stage or floor. Table enemies and dungeon
 * enemies are built differently but both end in join_field(), which places the enemy, notes it as
 * joining and adds it deferred. enemy_count() includes those still joining, so several spawns in
 * one frame see each other.
 */
#include "game/world/enemy_home.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/services.h"
#include "engine/scene/scene_tree.h"
#include "game/characters/enemy.h"
#include "game/characters/player.h"
#include "game/global/builder.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/global/sound_manager.h"
#include "game/global/tessel_saver.h"
#include "game/items/bag_keeper.h"
#include "game/world/stage_growth.h"

namespace game {

namespace {

// The fields both enemy tables share; only the table enemies have an attack cooldown.
template <class Row>
CharacterDataPtr enemy_data_of(const Row& row) {
    auto d = std::make_shared<CharacterData>();
    // Decided at compile time for each row type: a table without base_atk_cd skips the block and
    // keeps the defaults of CharacterData.
    if constexpr (requires { row.base_atk_cd; }) {
        d->set_atk_cd(row.base_atk_cd);
        // The strike timer runs on atk_speed; without the row's cooldown every kind would strike twice a second.
        d->set_atk_speed(row.base_atk_cd);
    }
    // Rounds to the nearest whole number, halves away from zero: 2.5 becomes 3.
    d->set_vision(std::llround(row.base_vision));
    d->set_atk_range(row.base_atk_range);
    d->set_damage(row.base_damage);
    d->set_frost_damage(row.frost_damage);
    d->set_fire_damage(row.fire_damage);
    d->set_light_damage(row.light_damage);
    d->set_toxic_damage(row.toxic_damage);
    d->set_frost_resistance(row.frost_resistance);
    d->set_fire_resistance(row.fire_resistance);
    d->set_light_resistance(row.light_resistance);
    d->set_toxic_resistance(row.toxic_resistance);
    d->set_max_hp(row.hp);  // the cap first, so that the health fits under it
    d->set_hp(row.hp);
    d->set_speed(row.speed);
    d->set_name(row.name);
    return d;
}

}  // namespace

const engine::ClassInfo& EnemyHome::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("EnemyHome", &engine::Node2D::static_class_info());
        // Both limits go through their setters, so a value assigned by name is clamped too. The
        // four counters are plain fields and take what they are given.
        i.property("max_enemy_count", &EnemyHome::get_max_enemy_count, &EnemyHome::set_max_enemy_count);
        i.property("min_enemy_count", &EnemyHome::get_min_enemy_count, &EnemyHome::set_min_enemy_count);
        i.field("killed_enemys", &EnemyHome::killed_enemys);
        i.field("need_killed_enemys", &EnemyHome::need_killed_enemys);
        i.field("current_tower_all_enemy_count", &EnemyHome::current_tower_all_enemy_count);
        i.field("current_tower_killed_enemy_count", &EnemyHome::current_tower_killed_enemy_count);
        return i;
    }();
    return info;
}

CharacterDataPtr EnemyHome::enemy_data(const Schema::Enemys& row, std::int64_t stage) {
    auto d = enemy_data_of(row);
    // Only health grows with the stage; damage, speed and resistances stay as in the row. The cap
    // is set first and the health read back from it, so the enemy starts full.
    d->set_max_hp(row.hp * stage_growth::health_factor(stage));
    d->set_hp(d->max_hp());
    return d;
}
// Dungeon health is not scaled by the stage; spawn_a_special_enemy() may set a level instead.
CharacterDataPtr EnemyHome::enemy_data(const Schema::DungeonEnemy& row) { return enemy_data_of(row); }

// When both limits change, set this one first: set_min_enemy_count() clamps against the maximum
// held at that moment.
void EnemyHome::set_max_enemy_count(std::int64_t value) { max_enemy_count_ = std::min(MAX_ENEMY_LIMIT, value); }

void EnemyHome::set_min_enemy_count(std::int64_t value) {
    // With a maximum of 6, a request for 8 is kept and saved as 6. Each call also writes the save
    // data, whoever makes it.
    min_enemy_count_ = std::min(max_enemy_count_, value);
    engine::service<TesselSaver>().set_data(MIN_ENEMY_COUNT_KEY, min_enemy_count_);
}

void EnemyHome::ready() {
    check_timer_ = get_node_as<engine::Timer>("Timer");
    spwan_timer_ = get_node_as<engine::Timer>("SpwanTimer");
    if (!check_timer_.get() || !spwan_timer_.get()) engine::log_warn("刷怪点缺少计时器 Timer 或 SpwanTimer");
    if (engine::Timer* timer = check_timer_.get()) timer->timeout.connect(*this, [this] { on_check_timeout(); });
    connect_events(engine::service<EventBus>());
    // The stage strip shows this count from the first frame, not from the first kill.
    engine::service<Master>().next_level_need_kill_count.set(need_killed_enemys - killed_enemys);
}

void EnemyHome::connect_events(EventBus& bus) {
    bus.spawn_a_enemy.connect(*this, [this] { spawn_a_enemy(true); });
    // The replacement is asked for before the kill is counted, so a kill that completes the stage
    // changes the quota only afterwards.
    bus.enemy_die.connect(*this, [this](double) {
        gen_a_enemy();
        count_kill();
    });
    bus.player_level_up.connect(*this, [this] { set_min_enemy_count(min_enemy_count_ + 1); });
    // The quota is fixed here from the minimum of this moment. A later player_level_up raises the
    // minimum but leaves the running quota alone.
    bus.completed_level.connect(*this, [this] {
        killed_enemys = 0;
        need_killed_enemys = min_enemy_count_ * KILLS_PER_MIN_ENEMY;
        engine::service<Master>().next_level_need_kill_count.set(need_killed_enemys - killed_enemys);
    });
    bus.load_save.connect(*this, [this] {
        const auto& saver = engine::service<TesselSaver>();
        // An ascension starts the run again at stage 1: the old run's minimum would make its quota too large.
        if (stored_flyed_just_now(saver)) return;
        // Read from the slot: Master's reaction to this load has already set the limits of the loaded stage,
        // and that setter wrote over the key in the active set.
        const engine::Variant stored =
            saver.get_data_but_load(MIN_ENEMY_COUNT_KEY, engine::service<Master>().current_save_slot());
        // A stored value that is not a number leaves the minimum as it is. Otherwise the setter
        // clamps it and writes it back to the active set.
        if (stored.is_number()) set_min_enemy_count(stored.to_int());
    });
    bus.kill_alll_enenmy.connect(*this, [this] { kill_all_enemy(); });
    bus.start_climb_tower.connect(*this, [this] {
        engine::service<SoundManager>().play_music(Const::SOUNDS.get("BattleBgm"));
        kill_all_enemy();
        // Must come before kills are counted in the tower: against a total of 0 the first kill
        // would already finish the floor.
        update_tower_enemys();
        gen_a_enemy();
    });
    bus.exit_tower.connect(*this, [this] {
        // Starting a climb sets only the floor's total, so the kills of this climb have to be
        // cleared on the way out.
        clear_tower_counters();
        kill_all_enemy();
        gen_a_enemy();
    });
    bus.exit_dungeon.connect(*this, [this] {
        kill_all_enemy();
        gen_a_enemy();
    });
}

std::int64_t EnemyHome::enemy_count() const {
    const engine::SceneTree* tree = get_tree();
    if (!tree) return 0;
    // Counts enemies handed over for a deferred add that are not in the tree yet; those inside are
    // found by their group, so none is counted twice. Five in the group and two waiting give 7.
    // Entries whose node is gone count as nothing.
    const auto joining = std::count_if(joining_.begin(), joining_.end(), [](const engine::WeakRef<engine::Node>& e) {
        const engine::Node* node = e.get();
        return node && !node->is_inside_tree();
    });
    return static_cast<std::int64_t>(tree->get_node_count_in_group(ENEMY_GROUP)) + joining;
}

void EnemyHome::spawn_a_enemy(bool send_signal_on_ready) {
    // A full field drops the request; nothing is queued for later.
    if (is_full()) return;
    auto node = engine::service<Builder>().build_a_enemy();
    // Only a view into `node`, which keeps ownership until join_field() takes it. If the cast
    // fails, the built node is freed on return.
    auto* enemy = dynamic_cast<Enemy*>(node.get());
    if (!enemy) {
        engine::log_warn("无法生成敌人：敌人预制体缺失");
        return;
    }
    enemy->set_send_signal_on_ready(send_signal_on_ready);
    join_field(std::move(node));
}

void EnemyHome::spawn_a_enemy_by_id(std::int64_t id) {
    if (is_full()) return;
    const auto& rows = engine::service<Master>().enemys();
    const auto row = rows.find(id);
    // An unknown id ends here, which includes the 0 that random_enemy_id() returns when it has no
    // row to pick.
    if (row == rows.end()) {
        engine::log_warn("敌人表中没有 id {}", id);
        return;
    }
    auto node = engine::service<Builder>().build_a_enemy();
    auto* enemy = dynamic_cast<Enemy*>(node.get());
    if (!enemy) {
        engine::log_warn("无法生成敌人：敌人预制体缺失");
        return;
    }
    enemy->set_skin_name(row->second->skin_name);
    // The stage is read at the moment of the spawn, so enemies already on the field keep the
    // health they were given.
    enemy->set_data(enemy_data(*row->second, engine::service<Master>().current_level()));
    join_field(std::move(node));
}

// Unlike the table spawns this does not ask is_full(), so a dungeon enemy is added even at the
// limit.
void EnemyHome::spawn_a_special_enemy(RewardAction reward, std::int64_t id, bool is_boss, std::int64_t level) {
    const auto& rows = engine::service<Master>().dungeon_enemys();
    const auto row = rows.find(id);
    if (row == rows.end()) {
        engine::log_warn("副本敌人表中没有 id {}", id);
        return;
    }
    auto node = engine::service<Builder>().build_a_enemy();
    auto* enemy = dynamic_cast<Enemy*>(node.get());
    if (!enemy) {
        engine::log_warn("无法生成副本敌人：敌人预制体缺失");
        return;
    }
    auto data = enemy_data(*row->second);
    // -1 means that the caller gives no level, and the data keeps its own.
    if (level != -1) data->set_level(level);
    auto& bus = engine::service<EventBus>();
    if (is_boss) {
        // The capture refers to the service object itself, not to the local reference, so it stays
        // usable after this function returns.
        enemy->dead.connect(*this, [&bus] { bus.boss_dead.emit(); });
        bus.new_tips.emit(BOSS_TIP);
        // The live record exists once the boss has entered the field and taken its level.
        enemy->became_ready.connect(*this, [&bus, boss = engine::WeakRef<Enemy>(enemy)] {
            // The weak reference turns this into nothing if the boss is gone by then.
            if (const Enemy* e = boss.get()) bus.boss_appear.emit(e->get_output_data());
        });
    }
    enemy->set_skin_name(row->second->skin_name);
    enemy->set_data(data, is_boss);
    enemy->set_is_boss(is_boss);
    // An empty reward is not connected, since calling an empty std::function throws.
    if (reward) enemy->dead.connect(*this, std::move(reward));
    join_field(std::move(node));
}

void EnemyHome::join_field(std::unique_ptr<engine::Node> enemy) {
    // get_random_pos() answers in global coordinates, while a child's position is relative to this
    // node.
    if (auto* body = dynamic_cast<engine::Node2D*>(enemy.get())) body->set_position(to_local(get_random_pos()));
    // Drops entries that have arrived or are gone, so the list does not grow with every spawn.
    std::erase_if(joining_, [](const engine::WeakRef<engine::Node>& e) {
        const engine::Node* node = e.get();
        return !node || node->is_inside_tree();
    });
    // Has to stand before the next line, whose move empties `enemy`. From here on enemy_count()
    // includes it.
    joining_.emplace_back(enemy.get());
    add_child_deferred(std::move(enemy));
    retarget_player();
}

void EnemyHome::retarget_player() {
    if (auto* player = dynamic_cast<Player*>(engine::service<Master>().player.get())) player->find_closest_enemy();
}

void EnemyHome::kill_all_enemy() {
    // Looks at direct children only, which is where join_field() puts enemies. queue_free()
    // postpones the removal, so the list is not changed while the loop walks it.
    for (engine::Node* child : get_children())
        if (child->is_in_group(ENEMY_GROUP)) child->queue_free();
}

void EnemyHome::update_tower_enemys() {
    const std::int64_t floor = engine::service<Master>().current_tower_level();
    // Floor 49 asks for 10 * 49 = 490 and floor 50 for 20 * 50 = 1000. The kill counter is not
    // touched.
    current_tower_all_enemy_count = floor >= 50 ? 20 * floor : 10 * floor;
}

void EnemyHome::clear_tower_counters() {
    current_tower_all_enemy_count = 0;
    current_tower_killed_enemy_count = 0;
}

// Picks one of three answers. With a minimum of 6 and a maximum of 10, outside the tower: 10
// present adds none, 4 present starts a timed top-up of 2, and 7 present adds one at once. In the
// tower the minimum is ignored, so each call below the maximum adds one.
void EnemyHome::gen_a_enemy() {
    const std::int64_t n = enemy_count();
    if (n >= max_enemy_count_) return;
    const bool tower = engine::service<Master>().current_location() == Const::LOCATIONS::TOWER;
    if (!tower && n < min_enemy_count_) {
        after_spawn_enemys(min_enemy_count_ - n);
        return;
    }
    spawn_a_enemy_by_id(random_enemy_id());
}

void EnemyHome::after_spawn_enemys(std::int64_t count) {
    if (count > 0) start(top_up(count));
}

// A coroutine that spawns one enemy per timer beat instead of all in one frame. The room on the
// field is checked again at each spawn, so enemies that arrived in the meantime reduce what is
// added.
engine::Task EnemyHome::top_up(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) {
        // Fetched anew in each round, because the timer may be freed while the coroutine is
        // suspended.
        engine::Timer* timer = spwan_timer_.get();
        if (!timer) co_return;
        timer->start();
        co_await timer->timeout;
        spawn_a_enemy_by_id(random_enemy_id());
    }
}

void EnemyHome::count_kill() {
    auto& master = engine::service<Master>();
    if (master.current_location() == Const::LOCATIONS::TOWER) {
        ++current_tower_killed_enemy_count;
        master.need_kill_enemys_to_next_tower.set(current_tower_all_enemy_count - current_tower_killed_enemy_count);
        if (current_tower_killed_enemy_count >= current_tower_all_enemy_count) {
            // The event goes first because update_tower_enemys() reads the floor from Master;
            // before the floor has moved on, it would give the finished floor's total again.
            engine::service<EventBus>().go_to_next_tower_level.emit();
            update_tower_enemys();
        }
        // Tower kills do not count towards the stage quota.
        return;
    }
    ++killed_enemys;
    master.next_level_need_kill_count.set(need_killed_enemys - killed_enemys);
    // The completed_level handler in connect_events() then resets the count and sets the next
    // quota.
    if (killed_enemys >= need_killed_enemys) engine::service<EventBus>().completed_level.emit();
}

void EnemyHome::on_check_timeout() {
    // Restarts an empty field: refills otherwise follow a kill, and with no enemy left there is
    // none to wait for. Enemies still joining keep this from firing.
    if (enemy_count() == 0) spawn_a_enemy();
}

std::int64_t EnemyHome::random_enemy_id() const {
    const auto& rows = engine::service<Master>().enemys();
    const std::int64_t i = engine::service<engine::Random>().pick_index(rows.size());
    if (i < 0) return 0;
    // The pick is a position, not an id, so ids may have gaps: with rows keyed 3, 7, 9 in that
    // order, 1 gives 7.
    return std::next(rows.begin(), i)->first;
}

// Point1 is one corner of the area, Point4 gives the other x and Point2 the other y. With Point1
// at (100, 200), Point4 at x 500 and Point2 at y 400, the result lies within x 100 to 500 and y
// 200 to 400. If a marker is missing, enemies appear at this node's own position.
engine::Vec2 EnemyHome::get_random_pos() const {
    const engine::Node* point = engine::service<Master>().relife_point.get();
    const auto* p1 = point ? point->get_node_as<engine::Node2D>("SpawnPoint/Point1") : nullptr;
    const auto* p2 = point ? point->get_node_as<engine::Node2D>("SpawnPoint/Point2") : nullptr;
    const auto* p4 = point ? point->get_node_as<engine::Node2D>("SpawnPoint/Point4") : nullptr;
    if (!p1 || !p2 || !p4) {
        engine::log_warn("复活点缺少刷怪标记 SpawnPoint/Point1..4");
        return get_global_position();
    }
    auto& random = engine::service<engine::Random>();
    const engine::Vec2 a = p1->get_global_position();
    const double x = random.real_range(a.x, p4->get_global_position().x);
    const double y = random.real_range(a.y, p2->get_global_position().y);
    return {x, y};
}

}  // namespace game
