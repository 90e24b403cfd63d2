// Friend: a companion fighting beside the hero. A body that hunts the nearest enemy, strikes it in melee or
// shoots at it twice a second, walks back to its formation point on the hero when it strays 600 or more from
// it, and revives where it fell once its dying clip has played. Its stats come from set_data (the companion
// record's character_data), its look and way of fighting from its skin prefab. The world builds companions
// from the "BaseFriend" prefab and owns them; `kill_all_friend` removes them all.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/physics/character_body_2d.h"
#include "game/resources/character_data.h"

namespace engine {
class AnimationPlayer;
class NavigationAgent2D;
class Timer;
}  // namespace engine

namespace game {

class AtkRangeComponent;
class FriendSkin;
class HealthComponent;
class HitBoxComponent;
class HurtBoxComponent;
class TesselBuffManager;
class VisionComponent;

class Friend : public engine::CharacterBody2D {
public:
    enum class STATE { PATROL, MOVE_TO_PLAYERING, MOVE_TO_ENEMYING, ATTACKING, ATK_COOLDOWN, DEAD };

    static constexpr double MAX_DISTANCE_FROM_PLAYER = 600.0;  // at least this far from its point: walk back
    static constexpr double MIN_DISTANCE_FROM_PLAUER = 200.0;  // within this of its point: hunt again
    static constexpr double ATTACK_PERIOD = 0.5;               // whatever the stats say
    static constexpr double BULLET_SPEED = 1000.0;             // the projectile's record; it flies 100 faster
    static constexpr double SEARCHING_DISTANCE = 1000000.0;
    static constexpr const char* SKINS_DIR = "Scene/Perfabs/PlayabelCharacter/";
    static constexpr const char* DYING_ANIMATION = "scml/Dying";

    Friend();
    ~Friend() override;

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // --- what the world hands over before adding the companion
    // The stats; they become the buff manager's base record when the companion enters the field.
    void set_data(const CharacterDataPtr& data) { seted_data_ = data; }
    const CharacterDataPtr& get_seted_data() const { return seted_data_; }
    // "" or "默认" keeps the default look.
    void set_skin_name(std::string name) { skin_name_ = std::move(name); }
    const std::string& get_skin_name() const { return skin_name_; }
    // The formation point on the hero (FriendsPos/PosN) the companion keeps within reach of.
    void set_target_player_point(engine::Node2D* point) { target_player_point_ = point; }
    engine::Node2D* get_target_player_point() const { return target_player_point_.get(); }

    // --- state
    STATE get_current_state() const { return current_state_; }
    const CharacterDataPtr& get_compute_data() const { return compute_data_; }
    const CharacterDataPtr& get_output_data() const { return output_data_; }
    // By-name `output_data` (hurt boxes find their owner's record by it): the manager's output record.
    void set_output_data(const CharacterDataPtr& data);
    TesselBuffManager* get_buff_manager() const { return buff_manager_.get(); }
    engine::Node2D* get_closest_enemy() const { return closest_enemy_.get(); }
    double get_closest_distance() const { return closest_distance_; }
    bool get_range_attack() const { return range_attack_; }
    engine::Node2D* get_range_bullet_spwan_point() const { return range_bullet_spwan_point_.get(); }
    const std::string& get_atk_animation_name() const { return atk_animation_name_; }
    const std::string& get_move_animation_name() const { return move_animation_name_; }
    const std::string& get_bullet_scene_name() const { return bullet_scene_name_; }
    engine::AnimationPlayer* get_animation_player() const { return animation_player_.get(); }
    HurtBoxComponent* get_hurt_box() const { return hurt_box_.get(); }

    // --- behaviour (the physics step calls these; see friend_behaviour.cpp)
    void find_closest_enemy();
    void move_to_enemy();
    void move_to_player();
    void attack();
    void spawn_a_bullet();
    void die();
    void relife();
    void turn_to_player();
    void turn_to_enemy();
    void update_navigation_position();
    void set_skin();

    void ready() override;
    void physics_process(double delta) override;

private:
    bool take_parts();
    void subscribe();
    void follow_manager();
    void set_current_state(STATE state) { current_state_ = state; }
    // The chosen enemy becomes the target of the attack range and the sight; its leaving the field counts as
    // leaving the attack range (a freed body reports no exit).
    void set_target(engine::Node2D* enemy);
    void on_target_left_range();
    void face(double x);
    void set_hurt_box_enabled_at_end_of_frame(bool enabled);
    void play(const std::string& clip);
    engine::Task dying();

    // Parts of the prefab, found when entering the field.
    engine::WeakRef<TesselBuffManager> buff_manager_;
    engine::WeakRef<HealthComponent> health_;
    engine::WeakRef<VisionComponent> vision_;
    engine::WeakRef<AtkRangeComponent> atk_range_;
    engine::WeakRef<HurtBoxComponent> hurt_box_;
    engine::WeakRef<engine::Timer> atk_timer_;
    engine::WeakRef<engine::NavigationAgent2D> navigation_;
    engine::WeakRef<engine::Node2D> display_;
    engine::WeakRef<engine::AnimationPlayer> animation_player_;
    engine::WeakRef<FriendSkin> skin_;

    std::string skin_name_;
    bool range_attack_ = false;
    engine::WeakRef<engine::Node2D> range_bullet_spwan_point_;
    STATE current_state_ = STATE::PATROL;
    engine::WeakRef<engine::Node2D> target_player_point_;
    CharacterDataPtr compute_data_;
    CharacterDataPtr output_data_;
    engine::WeakRef<engine::Node2D> closest_enemy_;
    double closest_distance_ = SEARCHING_DISTANCE;
    CharacterDataPtr seted_data_;
    std::string atk_animation_name_ = "scml/Attacking";
    std::string move_animation_name_ = "scml/Walking";
    std::string bullet_scene_name_ = "BaseBullet";

    bool dying_ = false;           // between die() and relife(): repeated zero-hp reports are ignored
    engine::Object target_watch_;  // owns the connection to the current target's tree_exiting
};

}  // namespace game
