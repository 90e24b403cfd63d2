// The hero's fight: choosing the nearest enemy, walking to it, the melee strike, the bow, and the reactions to
// its sight and its hurt box.
#include <algorithm>
#include <cmath>

#include "engine/animation/animation_player.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/navigation/navigation_agent_2d.h"
#include "engine/scene/scene_tree.h"
#include "game/characters/player.h"
#include "game/combat/atk_range_component.h"
#include "game/combat/ranged_weapon_component.h"
#include "game/combat/vision_component.h"
#include "game/global/event_bus.h"
#include "game/ui/settings/accessibility.h"

namespace game {

namespace {

double distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

bool Player::is_target_alive() const {
    const engine::Node2D* target = closest_enemy_.get();
    return target && target->is_inside_tree() && !target->is_queued_for_deletion();
}

void Player::find_closest_enemy() {
    if (current_state_ == STATE::DEAD) return;
    set_current_state(STATE::FINDING);
    all_enemy_.clear();
    closest_distance_ = SEARCHING_DISTANCE;
    const engine::Vec2 here = get_global_position();
    std::vector<std::pair<double, engine::Node2D*>> found;
    for (engine::Node* node : get_tree()->get_nodes_in_group(ENEMY_GROUP)) {
        all_enemy_.emplace_back(node);
        // An enemy leaving at the end of this frame is no target any more.
        auto* enemy = dynamic_cast<engine::Node2D*>(node);
        if (enemy && !enemy->is_queued_for_deletion())
            found.emplace_back(distance(here, enemy->get_global_position()), enemy);
    }
    if (found.empty()) {
        closest_enemy_ = nullptr;
        set_current_state(STATE::IDLE);
        return;
    }
    const auto nearest =
        std::min_element(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    engine::Node2D* target = nearest->second;
    closest_enemy_ = target;
    closest_marker_ = target->get_node_as<engine::Node2D>("marker");
    closest_distance_ = nearest->first;
    // The bow aims where the target stood when it was chosen; only the next search renews the point.
    if (bow_) bow_->set_target_position(target->get_global_position());
    if (atk_range_) atk_range_->set_target(target);
    if (vision_) vision_->set_target(target);
    update_navigation_position();
    set_current_state(STATE::MOVE_TO_ENEMYING);
}

// Where the hero walks to reach its target: the target's child "marker", else the target itself.
void Player::update_navigation_position() {
    if (!agent_ || !is_target_alive()) return;
    const engine::Node2D* marker = closest_marker_.get();
    agent_->set_target_position(marker ? marker->get_global_position() : closest_enemy_->get_global_position());
}

void Player::turn_to_closest_enemy() {
    if (closest_enemy_) face_towards(closest_enemy_->get_global_position());
}

void Player::move_to_enemy() {
    if (current_state_ == STATE::DEAD) {
        engine::log_info("玩家死亡，不进行寻找敌人移动");
        return;
    }
    if (!is_target_alive()) {
        find_closest_enemy();
        return;
    }
    turn_to_closest_enemy();
    update_navigation_position();
    if (!agent_ || agent_->is_navigation_finished()) {
        attack();
        return;
    }
    engine::Vec2 way = agent_->get_next_path_position() - get_global_position();
    const double length = std::hypot(way.x, way.y);
    const double speed = output_data_ ? output_data_->speed() : 0.0;
    set_velocity(length > 0 ? engine::Vec2{way.x / length * speed, way.y / length * speed} : engine::Vec2{0, 0});
    play("scml/Walking");
}

void Player::attack() {
    if (current_state_ == STATE::DEAD) return;
    set_velocity({0, 0});
    turn_to_closest_enemy();
    play("scml/Attacking");
    set_current_state(STATE::ATTACKING);
}

void Player::ranged_attack() {
    if (bow_) bow_->attack();
}

void Player::on_vision_target_entered() {
    if (current_state_ == STATE::DEAD) return;
    if (bow_) bow_->set_should_atk(true);
    set_current_state(STATE::MOVE_TO_ENEMYING);
    turn_to_closest_enemy();
}

void Player::on_hited(double /*damage*/, bool /*crit*/) {
    if (current_state_ == STATE::DEAD) return;
    if (effects_ && !flashes_reduced()) {
        // A new hit restarts the flash rather than continuing one under way.
        effects_->stop();
        effects_->play("oh_hit");
    }
    engine::service<EventBus>().update_ui.emit();
}

void Player::on_enemy_die(double xp) {
    find_closest_enemy();
    get_xp(xp);
    if (!closest_enemy_) find_closest_enemy();
}

}  // namespace game
