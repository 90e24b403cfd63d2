// Field workload v1 on the engine alone: bodies, overlap areas, movement and spawning of a full battle field,
// with no game code, so the engine's figure can be compared across versions and with other engines on the
// same work. Prints game seconds per wall second, and the kills and hits (which depend on the seed only).
//
// Field 2000 × 3000 inside four static walls. A hero (800 units/s, stops within 100) and three companions
// (600 units/s) go for the nearest enemy; 25 enemies go for the hero (300 units/s, stop within 120). Every
// character has a body circle r 30, a hurt circle r 40, a vision circle r 360 and an attack-range circle
// r 125; the player side also swings a melee hit circle r 60, 50 units ahead, on for 4 steps of every 15.
// Every 30 steps the hero fires an arrow (hit circle r 10, 1000 units/s at its target's place, gone after
// 60 steps). A hit takes 35 of an enemy's 100 hp; a killed enemy goes at the end of the frame and a new one
// joins at a random point. Hits on an enemy already killed in the same frame are not counted.
// Companions' bodies sit on the hero's body layer (2), the player side's.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/character_body_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/scene/scene_tree.h"

namespace {

using engine::Area2D;
using engine::CharacterBody2D;
using engine::CollisionShape2D;
using engine::Vec2;

constexpr double FIELD_WIDTH = 2000;
constexpr double FIELD_HEIGHT = 3000;
constexpr double WALL_THICKNESS = 200;
constexpr int STEPS = 36000;  // 600 game seconds at 60 Hz
constexpr double GAME_SECONDS = STEPS / 60.0;
constexpr int ENEMY_COUNT = 25;
constexpr int COMPANION_COUNT = 3;
constexpr double ENEMY_HP = 100;
constexpr double HIT_DAMAGE = 35;
constexpr int SWING_PERIOD = 15;
constexpr int SWING_ON = 4;
constexpr int ARROW_PERIOD = 30;
constexpr int ARROW_LIFE = 60;
constexpr double ARROW_SPEED = 1000;

// The game's collision layers.
constexpr int LAYER_WORLD = 1;
constexpr int LAYER_HERO_BODY = 2;
constexpr int LAYER_ENEMY_BODY = 3;
constexpr int LAYER_ENEMY_HURT = 4;
constexpr int LAYER_PLAYER_HURT = 6;
constexpr int LAYER_PLAYER_HIT = 7;

std::uint32_t bit(int layer) { return 1u << (layer - 1); }

double distance_squared(Vec2 a, Vec2 b) {
    const Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

CollisionShape2D* add_circle(engine::Node& parent, double radius) {
    auto shape = std::make_unique<CollisionShape2D>("Shape");
    shape->set_radius(radius);
    return parent.add_child(std::move(shape));
}

Area2D* add_area(engine::Node& parent, const char* name, double radius, std::uint32_t layer, std::uint32_t mask) {
    auto area = std::make_unique<Area2D>(name);
    area->set_collision_layer(layer);
    area->set_collision_mask(mask);
    add_circle(*area, radius);
    return parent.add_child(std::move(area));
}

class Field;

class Fighter : public CharacterBody2D {
public:
    Fighter(Field& field, bool player_side, double speed, double stop_within)
        : field_(field), player_side_(player_side), speed_(speed), stop_within_(stop_within) {
        set_collision_layer(bit(player_side ? LAYER_HERO_BODY : LAYER_ENEMY_BODY));
        set_collision_mask(bit(LAYER_WORLD));
        add_circle(*this, 30);
        add_area(*this, "HurtBox", 40, bit(player_side ? LAYER_PLAYER_HURT : LAYER_ENEMY_HURT), 0);
        add_area(*this, "Vision", 360, 0, bit(LAYER_HERO_BODY) | bit(LAYER_ENEMY_BODY));
        add_area(*this, "AtkRange", 125, 0, bit(player_side ? LAYER_ENEMY_BODY : LAYER_HERO_BODY));
    }

    double hp = ENEMY_HP;

protected:
    // Walks to `target` and stops within reach; gives the direction faced.
    Vec2 approach(const Fighter* target) {
        if (!target) {
            set_velocity({0, 0});
        } else {
            const Vec2 d = target->get_position() - get_position();
            const double length = std::sqrt(d.x * d.x + d.y * d.y);
            if (length > 0) facing_ = d * (1.0 / length);
            set_velocity(length > stop_within_ ? facing_ * speed_ : Vec2{0, 0});
        }
        move_and_slide();
        return facing_;
    }

    Field& field_;
    bool player_side_;

private:
    double speed_;
    double stop_within_;
    Vec2 facing_{1, 0};
};

class Arrow : public CharacterBody2D {
public:
    Arrow(Field& field, Vec2 target);
    void physics_process(double) override {
        if (++age_ == ARROW_LIFE) queue_free();
        const Vec2 d = target_ - get_position();
        const double length = std::sqrt(d.x * d.x + d.y * d.y);
        set_velocity(length > 0 ? d * (ARROW_SPEED / length) : Vec2{0, 0});
        move_and_slide();
    }

private:
    Vec2 target_;
    int age_ = 0;
};

class Enemy : public Fighter {
public:
    explicit Enemy(Field& field) : Fighter(field, false, 300, 120) {}
    void enter_tree() override;
    void exit_tree() override;
    void physics_process(double) override;
};

class PlayerSide : public Fighter {
public:
    PlayerSide(Field& field, double speed, bool hero);
    void physics_process(double) override;

private:
    CollisionShape2D* swing_ = nullptr;
    Area2D* hit_box_ = nullptr;
    bool hero_;
};

// The field: owns the tree's contents through the tree, and the counters and the random source.
class Field {
public:
    explicit Field(std::uint64_t seed) : random_(seed) {
        tree_.set_max_physics_steps_per_frame(1);
        auto root = std::make_unique<engine::Node2D>("Field");
        field_ = root.get();
        tree_.set_current_scene(std::move(root));
        add_walls();
        hero_ = static_cast<Fighter*>(field_->add_child(std::make_unique<PlayerSide>(*this, 800, true)));
        hero_->set_position({FIELD_WIDTH / 2, FIELD_HEIGHT / 2});
        for (int i = 0; i < COMPANION_COUNT; ++i) {
            auto* c = field_->add_child(std::make_unique<PlayerSide>(*this, 600, false));
            c->set_position({FIELD_WIDTH / 2 + 80.0 * (i - 1), FIELD_HEIGHT / 2 + 120});
        }
        for (int i = 0; i < ENEMY_COUNT; ++i) field_->add_child(make_enemy());
    }

    void run(int steps) { tree_.step_physics(steps); }

    const Fighter* hero() const { return hero_; }
    const Fighter* nearest_enemy(Vec2 from) const {
        const Fighter* best = nullptr;
        double best_d = 0;
        for (const Enemy* e : enemies_) {
            if (e->hp <= 0) continue;
            const double d = distance_squared(from, e->get_position());
            if (!best || d < best_d) {
                best = e;
                best_d = d;
            }
        }
        return best;
    }
    std::int64_t step() const { return tree_.physics_step_count(); }

    void join(Enemy* e) { enemies_.push_back(e); }
    void leave(Enemy* e) { std::erase(enemies_, e); }

    void hit(Area2D* hurt_box) {
        auto* enemy = dynamic_cast<Enemy*>(hurt_box->get_parent());
        if (!enemy || enemy->hp <= 0) return;
        ++hits;
        enemy->hp -= HIT_DAMAGE;
        if (enemy->hp > 0) return;
        ++kills;
        enemy->queue_free();
        field_->add_child_deferred(make_enemy());
    }

    void fire(Vec2 from, Vec2 at) {
        auto arrow = std::make_unique<Arrow>(*this, at);
        arrow->set_position(from);
        field_->add_child_deferred(std::move(arrow));
    }

    // Connections of the hit boxes belong to this.
    engine::Object listener;
    std::int64_t kills = 0;
    std::int64_t hits = 0;

private:
    void add_walls() {
        const double w = FIELD_WIDTH;
        const double h = FIELD_HEIGHT;
        const double t = WALL_THICKNESS;
        const struct {
            Vec2 centre;
            Vec2 size;
        } walls[] = {{{w / 2, -t / 2}, {w + 2 * t, t}},
                     {{w / 2, h + t / 2}, {w + 2 * t, t}},
                     {{-t / 2, h / 2}, {t, h}},
                     {{w + t / 2, h / 2}, {t, h}}};
        for (const auto& wall : walls) {
            auto body = std::make_unique<engine::StaticBody2D>("Wall");
            body->set_position(wall.centre);
            auto shape = std::make_unique<CollisionShape2D>("Shape");
            shape->set_shape_kind(engine::ShapeKind::RECTANGLE);
            shape->set_size(wall.size);
            body->add_child(std::move(shape));
            field_->add_child(std::move(body));
        }
    }

    std::unique_ptr<Enemy> make_enemy() {
        auto e = std::make_unique<Enemy>(*this);
        e->set_position({random_.real_range(0, FIELD_WIDTH), random_.real_range(0, FIELD_HEIGHT)});
        return e;
    }

    engine::SceneTree tree_;
    engine::Random random_;
    engine::Node2D* field_ = nullptr;
    Fighter* hero_ = nullptr;
    std::vector<Enemy*> enemies_;
};

Arrow::Arrow(Field& field, Vec2 target) : target_(target) {
    set_collision_layer(0);
    set_collision_mask(bit(LAYER_ENEMY_HURT));
    Area2D* hit = add_area(*this, "HitBox", 10, bit(LAYER_PLAYER_HIT), bit(LAYER_ENEMY_HURT));
    hit->area_entered.connect(field.listener, [&field](Area2D* hurt) { field.hit(hurt); });
}

void Enemy::enter_tree() { field_.join(this); }
void Enemy::exit_tree() { field_.leave(this); }
void Enemy::physics_process(double) { approach(field_.hero()); }

PlayerSide::PlayerSide(Field& field, double speed, bool hero) : Fighter(field, true, speed, 100), hero_(hero) {
    hit_box_ = add_area(*this, "HitBox", 60, bit(LAYER_PLAYER_HIT), bit(LAYER_ENEMY_HURT));
    swing_ = static_cast<CollisionShape2D*>(hit_box_->get_child(0));
    swing_->set_disabled(true);
    hit_box_->area_entered.connect(field.listener, [&field](Area2D* hurt) { field.hit(hurt); });
}

void PlayerSide::physics_process(double) {
    const Fighter* target = field_.nearest_enemy(get_position());
    const Vec2 facing = approach(target);
    hit_box_->set_position(facing * 50);
    const std::int64_t step = field_.step();
    const bool swinging = step % SWING_PERIOD < SWING_ON;
    if (swinging == swing_->is_disabled()) swing_->set_disabled(!swinging);
    if (hero_ && target && step % ARROW_PERIOD == 0) field_.fire(get_position(), target->get_position());
}

}  // namespace

static void BM_FieldWorkload(benchmark::State& state) {
    std::int64_t kills = 0;
    std::int64_t hits = 0;
    for (auto _ : state) {
        Field field(static_cast<std::uint64_t>(state.range(0)));
        field.run(STEPS);
        kills = field.kills;
        hits = field.hits;
    }
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(GAME_SECONDS, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["kills"] = static_cast<double>(kills);
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_FieldWorkload)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
