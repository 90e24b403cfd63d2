// The companion's physics step and what it calls: hunting, striking, shooting, walking back and facing.
#include <memory>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/navigation/navigation_agent_2d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/characters/friend.h"
#include "game/characters/friend_skin.h"
#include "game/combat/atk_range_component.h"
#include "game/combat/base_bullet.h"
#include "game/combat/projectile.h"
#include "game/combat/vision_component.h"
#include "game/global/builder.h"
#include "game/global/master.h"

namespace game {

namespace {

// An enemy without a child "marker" is approached at its own origin.
engine::Vec2 marker_position(const engine::Node2D& enemy) {
    const auto* marker = enemy.get_node_as<engine::Node2D>("marker");
    return marker ? marker->get_global_position() : enemy.get_global_position();
}

}  // namespace

// A melee companion whose path is finished goes from PATROL to ATTACKING, strikes and enters
// ATK_COOLDOWN within one step. The distance check follows the three actions, so a walk back it
// orders begins in the next step. move_and_slide() comes last to use the velocity they chose.
void Friend::physics_process(double /*delta*/) {
    // In this order: a state entered by an earlier check is acted on by a later one in the same step.
    if (current_state_ == STATE::PATROL) move_to_enemy();
    if (current_state_ == STATE::ATTACKING) attack();
    if (current_state_ == STATE::MOVE_TO_PLAYERING) move_to_player();
    if (const engine::Node2D* point = target_player_point_.get()) {
        // The walk back starts at 600 and ends at 200. A companion 400 away therefore keeps doing
        // what it was doing instead of switching back and forth at a single border.
        if ((point->get_global_position() - get_global_position()).length() >= MAX_DISTANCE_FROM_PLAYER)
            set_current_state(STATE::MOVE_TO_PLAYERING);
    }
    move_and_slide();
}

// With no enemy in the group the state stays as it was and closest_distance_ is left at
// SEARCHING_DISTANCE.
void Friend::find_closest_enemy() {
    engine::SceneTree* tree = get_tree();
    if (!tree) return;
    closest_distance_ = SEARCHING_DISTANCE;
    engine::Node2D* closest = nullptr;
    double best = 0;
    for (engine::Node* node : tree->get_nodes_in_group("Enemy")) {
        auto* enemy = dynamic_cast<engine::Node2D*>(node);
        if (!enemy) continue;
        const double distance = (enemy->get_global_position() - get_global_position()).length();
        // The first enemy is taken whatever its distance, so the starting 0 in best is never
        // compared. With distances 300, 120 and 120 the second enemy wins, as an equal distance
        // does not replace it.
        if (!closest || distance < best) {
            closest = enemy;
            best = distance;
        }
    }
    if (!closest) return;
    closest_distance_ = best;
    set_target(closest);
    set_current_state(STATE::PATROL);
}

void Friend::set_target(engine::Node2D* enemy) {
    // The old enemy must be let go first, or its leaving the tree would clear the new target.
    // target_watch_ is a separate owner, so only this connection is cut.
    if (engine::Node2D* old = closest_enemy_.get()) old->tree_exiting.disconnect(target_watch_);
    closest_enemy_ = enemy;
    if (AtkRangeComponent* range = atk_range_.get()) range->set_target(enemy);
    if (VisionComponent* vision = vision_.get()) vision->set_target(enemy);
    if (!enemy) return;
    enemy->tree_exiting.connect(target_watch_, [this] {
        // Cleared before the state is touched, so the next PATROL step finds no enemy and searches
        // again. It is cleared even when on_target_left_range() returns early.
        closest_enemy_ = nullptr;
        on_target_left_range();
    });
}

void Friend::on_target_left_range() {
    // Not while walking back or lying dead: the walk back itself takes it out of its target's reach, and
    // hunting from there would pull it straight back to the enemy, never reaching its point.
    if (current_state_ == STATE::MOVE_TO_PLAYERING || dying_) return;
    set_current_state(STATE::PATROL);
}

// Without a target this step only searches; walking starts with the next one. With a target, the
// navigation goal is renewed on each step, because the enemy moves.
void Friend::move_to_enemy() {
    if (!closest_enemy_) {
        // Nothing to walk to: it waits where it is (a walk back would otherwise carry it on past its point).
        set_velocity({0, 0});
        find_closest_enemy();
        return;
    }
    turn_to_enemy();
    update_navigation_position();
    engine::NavigationAgent2D* navigation = navigation_.get();
    if (!navigation) return;
    if (!navigation->is_navigation_finished()) {
        const engine::Vec2 next = navigation->get_next_path_position();
        // The heading is the next point of the path, not the enemy, so the companion goes round
        // obstacles at its computed speed.
        set_velocity(projectile::unit_direction(get_global_position(), next) * output_data_->speed());
        play(move_animation_name_);
        return;
    }
    // A ranged companion waits for its attack range to report the target.
    if (!range_attack_) set_current_state(STATE::ATTACKING);
}

void Friend::update_navigation_position() {
    engine::NavigationAgent2D* navigation = navigation_.get();
    if (!navigation) return;
    const engine::Node2D* enemy = closest_enemy_.get();
    // Without an enemy the goal is the companion's own position, which leaves it nowhere to go.
    navigation->set_target_position(enemy ? marker_position(*enemy) : get_global_position());
}

// Strikes or shoots once. The switch to ATK_COOLDOWN keeps the next physics step from attacking
// again, and the timer started here brings ATTACKING back when it runs out.
void Friend::attack() {
    set_velocity({0, 0});
    if (current_state_ == STATE::DEAD) return;
    turn_to_enemy();
    play(atk_animation_name_);
    if (range_attack_)
        spawn_a_bullet();
    else if (FriendSkin* skin = skin_.get())
        skin->strike();
    if (engine::Timer* timer = atk_timer_.get()) timer->start();
    set_current_state(STATE::ATK_COOLDOWN);
}

void Friend::spawn_a_bullet() {
    engine::Node2D* spawn_point = range_bullet_spwan_point_.get();
    if (!spawn_point) spawn_point = this;
    // A copy, because output_data_ also gives the companion's walking speed, which the
    // projectile's speed must not overwrite.
    auto record = output_data_->copy();
    record->set_speed(BULLET_SPEED);
    std::unique_ptr<engine::Node> built =
        engine::service<Builder>().build_a_custome_bullet(record, true, bullet_scene_name_);
    // Catches a failed build as well as a prefab of another type. The unused node is freed by its
    // unique_ptr on return.
    if (!dynamic_cast<BaseBullet*>(built.get())) {
        engine::log_warn("随从 {}: 子弹 {} 不是子弹预制体", get_name(), bullet_scene_name_);
        return;
    }
    auto* bullet = static_cast<BaseBullet*>(spawn_point->add_child(std::move(built)));
    // Zero is relative to the spawn point, so the shot starts exactly there. The velocity is
    // updated last, once position and enemy are set.
    bullet->set_position({0, 0});
    bullet->set_enemy(closest_enemy_.get());
    bullet->update_enemy_velocity();
}

// Walks in a straight line to the formation point, without the navigation agent. If the point is
// gone the companion goes back to hunting where it stands.
void Friend::move_to_player() {
    const engine::Node2D* point = target_player_point_.get();
    if (!point) {
        set_current_state(STATE::PATROL);
        return;
    }
    const engine::Vec2 to = point->get_global_position();
    set_velocity(projectile::unit_direction(get_global_position(), to) * output_data_->speed());
    turn_to_player();
    // While dying_ holds the walking clip is not started, so this move leaves the dying clip
    // running.
    if (!dying_) play(move_animation_name_);
    if ((to - get_global_position()).length() <= MIN_DISTANCE_FROM_PLAUER) set_current_state(STATE::PATROL);
}

void Friend::face(double x) {
    engine::Node2D* display = display_.get();
    if (!display) return;
    const double here = get_global_position().x;
    if (x == here) return;
    engine::Vec2 scale = display->get_scale();
    const double size = scale.x < 0 ? -scale.x : scale.x;
    scale.x = x > here ? size : -size;
    display->set_scale(scale);
}

void Friend::turn_to_enemy() {
    if (const engine::Node2D* enemy = closest_enemy_.get()) face(enemy->get_global_position().x);
}

void Friend::turn_to_player() {
    // Faces the hero itself; the formation point is only the substitute when no hero node is
    // registered.
    const auto* hero = dynamic_cast<const engine::Node2D*>(engine::service<Master>().player.get());
    if (!hero) hero = target_player_point_.get();
    if (hero) face(hero->get_global_position().x);
}

}  // namespace game
